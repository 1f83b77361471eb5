#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "cli/tests/CliSession.h"
#include "text/GbkCodec.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

struct ConversionCase {
  std::vector<std::string> args;
  const char* result;
};

// The converter's own worked examples, given as UTF-8 on the command line.
TEST(PinyinCommand, ConvertsEachTextUnderItsFlags) {
  const ConversionCase cases[] = {
      {{"中国"}, "ZG"},
      {{"--whole", "中国"}, "ZHONGGUO"},
      {{"--whole", "中国人"}, "ZHONGGUOREN"},
      {{"Tom猫"}, "TOMM"},
      {{"a-b c"}, "ABC"},
      {{"--all-bytes", "a-b c"}, "A-B C"},
      {{"佛"}, ""},
      {{"--mark-unmapped", "佛"}, "?"},
      {{"--mark-unmapped", "、"}, "?"},
      {{"ａＢ１"}, "aB1"},
      {{"①⑽Ⅻ"}, "11012"},
      {{"Θω"}, "THO"},
      {{"--whole", "女绿"}, "NVLV"},
      {{"--whole", "--max", "3", "中国人"}, "ZHO"},
      {{"--whole", "--max=0", "中国人"}, ""},
      // What GBK cannot hold has no reading: kept, or marked.
      {{"中😀国"}, "Z😀G"},
      {{"--whole", "안녕中"}, "안녕ZHONG"},
      {{"--mark-unmapped", "中😀国"}, "Z?G"},
      {{"--whole", "--max", "8", "中😀国"}, "ZHONG"},  // the emoji does not fit whole
      // Full-width punctuation is marked too, kept as ASCII with --all-bytes.
      {{"--mark-unmapped", "你好，世界！"}, "NH?SJ?"},
      {{"你好，世界！"}, "NHSJ"},
      {{"--all-bytes", "--mark-unmapped", "你好，世界！"}, "NH,SJ!"},
  };
  for (const ConversionCase& c : cases) {
    const CliResult result = RunCli([&] {
      std::vector<std::string> args{"pinyin"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      return args;
    }());
    EXPECT_EQ(result.status, 0) << c.args.back();
    EXPECT_EQ(result.out, std::string(c.result) + "\n") << c.args.back();
  }
}

TEST(PinyinCommand, GivesOneLinePerText) {
  EXPECT_EQ(RunCli({"pinyin", "中国", "人"}).out, "ZG\nR\n");
}

TEST(PinyinCommand, ConvertsStandardInputLineByLine) {
  CliRunOptions options;
  options.input = "中国\r\n佛\n\nTom猫";  // a CR LF line, an empty line, no final break
  const CliResult result = RunCli({"pinyin", "--mark-unmapped"}, options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "ZG\n?\n\nTOMM\n");
}

TEST(PinyinCommand, ReadsGbkBytesWithGbk) {
  CliRunOptions options;
  options.input = "\xD6\xD0\xB9\xFA\n\xC5\xAE\xC2\xCC\n";  // 中国, 女绿
  EXPECT_EQ(RunCli({"pinyin", "--gbk", "--whole"}, options).out, "ZHONGGUO\nNVLV\n");
}

// A line that is not UTF-8 keeps its place as an empty line, the message
// names its line and byte, the others are converted, and the run ends with
// status 1. A character without a reading is no error.
TEST(PinyinCommand, ReportsALineThatIsNotUtf8AndGoesOn) {
  CliRunOptions options;
  options.input = "中国\n\xff\xfe\n女\n😀佛\n中\xE5\n";
  const CliResult result = RunCli({"pinyin"}, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "ZG\n\nN\n😀\n\n");
  EXPECT_EQ(result.err,
            "qorvane-cli pinyin: line 2, byte 1: not UTF-8 (GBK input needs --gbk)\n"
            "qorvane-cli pinyin: line 5, byte 4: not UTF-8 (GBK input needs --gbk)\n");
}

// The same text as UTF-8 and as GBK gives the same letters.
TEST(PinyinCommand, UnicodeAndGbkInputAgree) {
  const std::string text = "长城ＡＢ①Θ，佛 x-1\n女绿、鑫\n";
  CliRunOptions utf8;
  utf8.input = text;
  CliRunOptions gbk;
  gbk.input = Utf8ToGbk(text);
  for (const std::vector<std::string>& flags :
       {std::vector<std::string>{}, {"--whole"}, {"--mark-unmapped"}, {"--all-bytes", "--whole", "--mark-unmapped"}}) {
    std::vector<std::string> args{"pinyin"};
    args.insert(args.end(), flags.begin(), flags.end());
    const CliResult fromUtf8 = RunCli(args, utf8);
    args.push_back("--gbk");
    const CliResult fromGbk = RunCli(args, gbk);
    EXPECT_EQ(fromUtf8.status, 0);
    EXPECT_EQ(fromUtf8.out, fromGbk.out) << args.size();
  }
  EXPECT_EQ(RunCli({"pinyin", "--mark-unmapped"}, utf8).out, "ZCAB1TH??X1\nNL?X\n");
}

// Input far larger than any read buffer: every line keeps its place and its
// number, whatever block it arrives in.
TEST(PinyinCommand, LongInputKeepsEveryLineInItsPlace) {
  constexpr int kLines = 30000;
  constexpr int kBadLine = 20000;
  CliRunOptions options;
  std::string expected;
  for (int number = 1; number <= kLines; ++number) {
    if (number == kBadLine) {
      options.input += "\xff\n";
      expected += "\n";
    } else if (number % 2 == 0) {
      options.input += "中国人\r\n";
      expected += "ZHONGGUOREN\n";
    } else {
      options.input += "绿\n";
      expected += "LV\n";
    }
  }
  const CliResult result = RunCli({"pinyin", "--whole"}, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.err, "qorvane-cli pinyin: line 20000, byte 1: not UTF-8 (GBK input needs --gbk)\n");
}

// A line typed at a terminal, or written by a slow program into a pipe, is
// answered before the next one comes, not when the input ends.
class PinyinSession : public ::testing::TestWithParam<CliSession::Input> {};

TEST_P(PinyinSession, AnswersEachLineAsItComes) {
  if (GetParam() == CliSession::Input::Terminal && !TerminalsAvailable()) {
    GTEST_SKIP() << "no pseudo-terminal can be opened here";
  }
  CliSession session({"pinyin", "--whole"}, GetParam());
  session.Send("中国\n");
  EXPECT_EQ(session.ReadLine(std::chrono::seconds(10)), "ZHONGGUO");
  session.Send("女绿\n");
  EXPECT_EQ(session.ReadLine(std::chrono::seconds(10)), "NVLV");
  EXPECT_EQ(session.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PinyinSession,
                         ::testing::Values(CliSession::Input::Pipe, CliSession::Input::Terminal),
                         [](const auto& info) {
                           return info.param == CliSession::Input::Pipe ? std::string("Pipe") : std::string("Terminal");
                         });

// Every GBK code that has a reading, once: the coverage of the index is
// GB2312 levels 1 and 2 without 佛, 给 and 髟 (3,753 + 3,007), the GBK
// extension below 0xA1 without 92 characters (5,988), and the extension above
// without 62 characters, five compatibility ideographs and the row 0xFE
// (7,997): 20,745 in all.
TEST(PinyinCommand, TableListsEveryCodeWithAReading) {
  const CliResult result = RunCli({"pinyin", "--table"});
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  EXPECT_EQ(lines.size(), 20745u);
  EXPECT_EQ(lines.front(), "8140\t丂\tyu");
  for (const char* row : {"B0A1\t啊\ta", "D6D0\t中\tzhong", "B9FA\t国\tguo", "C5AE\t女\tnv", "C2D4\t略\tlue",
                          "E0C7\t嗲\tdia", "B3A4\t长\tzhang", "D0D0\t行\thang"}) {
    EXPECT_THAT(lines, Contains(row));
  }
  for (const char* code : {"B7F0\t", "B8F8\t", "F7D4\t", "A1A2\t", "FE50\t"}) {
    EXPECT_THAT(result.out, Not(HasSubstr(std::string("\n") + code))) << code;
  }
}

}  // namespace
}  // namespace qorvane::cli::testing
