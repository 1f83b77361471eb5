/*
 * Runs the CLI's pair command for sign, animal and blood-type pairings and checks its exact output
 * lines. The PairCommand fixture copies the built program into a temporary directory and writes a
 * test content file beside it, so the texts in the expectations come from that file. Animals may
 * also be given as a birth year or date, and signs by other names. A wrong argument gives status 2
 * and a message that ends with a help hint, while a missing content file gives status 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"
#include "pairing/tests/PairFixture.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The program copied beside a BrelmFile.dll made by the test, whose texts the
// expectations below write out.
class PairCommand : public ::testing::Test {
 protected:
  // Copying the program first and then writing the fixture into the same directory lets the copy
  // find BrelmFile.dll beside itself; the last test shows that the file is looked for there.
  void SetUp() override {
    std::filesystem::copy_file(QORVANE_CLI, directory_.path() / "qorvane-cli");
    qorvane::testing::MakePairFixture(directory_.path());
    options_.executable = (directory_.path() / "qorvane-cli").string();
  }
  // Every test run goes through the copied program, never the build's own binary.
  CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, options_); }

  // Holds the directory of the copied program and its fixture for the test's lifetime.
  qorvane::testing::TempDir directory_;
  CliRunOptions options_;
};

TEST_F(PairCommand, PrintsWhatTheWindowShowsLineForLine) {
  // Each case lists every stdout line in order; the 羊 with 羊 case expects its name and analysis
  // lines to be printed with nothing after the colon.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"pair", "sign", "天秤座", "白羊座"},
       {"配对星座：天秤座 与 白羊座", "配对指数：★★★☆☆", "配对名称：对镜相望", "配对解析：白羊座与天秤座的解析。"}},
      {{"pair", "animal", "鼠", "马"},
       {"配对生肖：鼠 与 马", "相合关系：六冲", "配对等级：下等", "配对名称：子午相冲", "配对解析：鼠与马的解析。"}},
      // Birth years and dates give their animals: 1992-01-20 is still the
      // lunar year of the goat, 1992-02-20 that of the monkey.
      {{"pair", "animal", "1984", "1990"},
       {"配对生肖：鼠 与 马", "相合关系：六冲", "配对等级：下等", "配对名称：子午相冲", "配对解析：鼠与马的解析。"}},
      {{"pair", "animal", "1992-02-20", "蛇"},
       {"配对生肖：猴 与 蛇", "相合关系：六合（合中带刑）", "配对等级：上等", "配对名称：巳申合刑",
        "配对解析：蛇与猴的解析。"}},
      {{"pair", "animal", "1992-01-20", "羊"},
       {"配对生肖：羊 与 羊", "相合关系：同肖", "配对等级：中等", "配对名称：", "配对解析："}},
      {{"pair", "blood", "AB", "O"},
       {"配对血型：AB型 与 O型", "配对指数：★★★☆☆", "配对名称：各有天地", "配对解析：O与AB的解析。"}},
  };
  // The third argument names the failing case; standard error must stay empty on success.
  for (const auto& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.status, 0) << c.args[2] << " " << result.err;
    EXPECT_EQ(result.err, "") << c.args[2];
    EXPECT_EQ(Lines(result.out), c.lines) << c.args[2];
  }
}

// Each wrong argument is a usage error that lists what may be given.
// Signs by every name `sign` takes, animals by a birth date in any form a
// date may be written in.
TEST_F(PairCommand, TakesNamesAndDatesAsPeopleWriteThem) {
  // Short, older and English sign names must give output byte for byte the same as the full names.
  const std::string signs = Run({"pair", "sign", "天秤座", "白羊座"}).out;
  ASSERT_THAT(signs, ::testing::HasSubstr("对镜相望"));
  EXPECT_EQ(Run({"pair", "sign", "天秤", "Aries"}).out, signs);
  EXPECT_EQ(Run({"pair", "sign", "天平座", "牡羊座"}).out, signs);
  // A birth date written in Chinese and a full-width year stand for the same two animals as 鼠 and
  // 马.
  const std::string animals = Run({"pair", "animal", "鼠", "马"}).out;
  ASSERT_THAT(animals, ::testing::HasSubstr("子午相冲"));
  // 2 February 1984 began the year of the rat.
  EXPECT_EQ(Run({"pair", "animal", "1984年2月15日", "１９９０"}).out, animals);
}

// Messages are matched as substrings; a trailing newline in a message checks that the list of
// valid values ends the line. Years outside 1900-2200, impossible dates and lower-case blood types
// are all refused.
TEST_F(PairCommand, UnknownNamesListTheValidOnes) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"pair"}, "missing argument: expected KIND FIRST SECOND"},
      {{"pair", "star", "白羊座", "天秤座"}, "unknown pairing 'star': use one of sign animal blood"},
      {{"pair", "sign", "白羊座"}, "missing argument: expected KIND FIRST SECOND"},
      {{"pair", "sign", "白羊座", "天秤座", "双鱼座"}, "too many arguments: '双鱼座'"},
      {{"pair", "sign", "白羊宫", "天秤座"},
       "unknown sign '白羊宫': use one of 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座\n"},
      {{"pair", "animal", "鼠", "老鼠"},
       "unknown animal '老鼠': use one of 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪, a birth year 1900-2200 or a birth "
       "date of those years\n"},
      {{"pair", "animal", "1800", "鼠"}, "unknown animal '1800'"},
      {{"pair", "animal", "1984-02-30", "鼠"}, "unknown animal '1984-02-30'"},
      {{"pair", "blood", "A", "C"}, "unknown blood type 'C': use one of A B O AB\n"},
      {{"pair", "blood", "a", "O"}, "unknown blood type 'a'"},
  };
  // Every refusal exits with status 2 and prints on standard error only, prefixed with the program
  // and command names and followed by the help hint.
  for (const auto& c : cases) {
    const CliResult result = Run(c.args);
    const std::string shown = c.args.back();
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_THAT(result.err, StartsWith("qorvane-cli pair: ")) << shown;
    EXPECT_THAT(result.err, HasSubstr(c.message)) << shown;
    EXPECT_THAT(result.err, HasSubstr("Try 'qorvane-cli pair --help'.")) << shown;
    EXPECT_EQ(result.out, "") << shown;
  }
}

// With no content file beside the copy, the run exits with status 1 rather than 2, and names the
// file by its canonical path; StartsWith leaves the text after that path unchecked.
TEST(PairCommandWithoutContent, FailsNamingTheContentFile) {
  qorvane::testing::TempDir lonely;
  std::filesystem::copy_file(QORVANE_CLI, lonely.path() / "qorvane-cli");
  CliRunOptions options;
  options.executable = (lonely.path() / "qorvane-cli").string();
  const CliResult result = RunCli({"pair", "blood", "A", "O"}, options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, StartsWith("qorvane-cli pair: 内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。\n"
                                     "qorvane-cli pair: " +
                                     (std::filesystem::canonical(lonely.path()) / "BrelmFile.dll").string() + ": "));
}

}  // namespace
}  // namespace qorvane::cli::testing
