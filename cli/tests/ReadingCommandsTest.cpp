// number, qq, phone and netname: the readings of the number and net-name
// dialogs, with the dialogs' answers to input they cannot read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/ContentDb.h"
#include "numbers/PhoneReading.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// 12345 mod 81 is 33. The reading is four lines: the number as typed, the state, the verdict and
// the details, and only the start of the long details line is checked.
TEST(NumberCommand, Prints12345AsEntryThirtyThree) {
  const CliResult result = RunCli({"number", "12345"});
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "输入号码是：12345");
  EXPECT_EQ(lines[1], "状态：家门不宁，内忧外患，心神不定，难得安稳");
  EXPECT_EQ(lines[2], "吉凶：凶");
  EXPECT_THAT(lines[3], StartsWith("具体表现：主人性格类型：[不善表达/疑心大型]，其具体表现为："));
}

// The number is echoed with its leading zeros. 999999999999999999 (eighteen nines) is a multiple
// of 81, so it reads like 0000.
TEST(NumberCommand, KeepsTheNumberAsTypedAndReadsItModEightyOne) {
  const std::vector<std::string> zeros = Lines(RunCli({"number", "0000"}).out);
  ASSERT_EQ(zeros.size(), 4u);
  EXPECT_EQ(zeros[0], "输入号码是：0000");
  EXPECT_THAT(zeros[1], StartsWith("状态：大展鸿图"));
  EXPECT_EQ(Lines(RunCli({"number", "999999999999999999"}).out)[1], zeros[1]);
  // A negative number that is no multiple of 81 has only the fallback text.
  EXPECT_THAT(Lines(RunCli({"number", "--", "-5"}).out),
              ElementsAre("输入号码是：-5", "状态：", "吉凶：", "具体表现：对不起,此号不在分解之类。"));
}

// The blanks around the qq number are dropped, only the caption of the first line differs, and the
// other three lines match number's exactly.
TEST(QqCommand, UsesTheQqCaptionAndTheSameTable) {
  const std::vector<std::string> qq = Lines(RunCli({"qq", " 12345 "}).out);
  const std::vector<std::string> any = Lines(RunCli({"number", "12345"}).out);
  ASSERT_EQ(qq.size(), 4u);
  EXPECT_EQ(qq[0], "qq号码是：12345");
  EXPECT_EQ(std::vector(qq.begin() + 1, qq.end()), std::vector(any.begin() + 1, any.end()));
}

struct RefusalCase {
  std::vector<std::string> args;
  const char* message;
};

// Input that a dialog refuses gets the dialog's own message on standard
// error, status 2 and nothing on standard output.
TEST(ReadingCommands, RefuseWhatTheDialogsRefuseWithTheirMessages) {
  // Twenty nines are refused like letters. For phone, the wrong length, a blank or a non-digit
  // gets the 11-digit message, while eleven digits with a second digit of 2 or 0 get the "correct
  // number" message, full-width ones too. An emoji or bytes that are not UTF-8 in a net name get
  // the special-characters message.
  const RefusalCase cases[] = {
      {{"number", ""}, "qorvane-cli number: 请输入你的号码！\n"},
      {{"number", "12a45"}, "qorvane-cli number: 请输入你的号码！\n"},
      {{"number", "99999999999999999999"}, "qorvane-cli number: 请输入你的号码！\n"},
      {{"qq", "  "}, "qorvane-cli qq: 请输入你的QQ号码！\n"},
      {{"qq", "　\u3000"}, "qorvane-cli qq: 请输入你的QQ号码！\n"},
      {{"number", "１２ａ"}, "qorvane-cli number: 请输入你的号码！\n"},
      {{"phone", ""}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "12345678901"}, "qorvane-cli phone: 请输入正确的手机号码！\n"},
      {{"phone", "10012345678"}, "qorvane-cli phone: 请输入正确的手机号码！\n"},
      {{"phone", "１２３４５６７８９０１"}, "qorvane-cli phone: 请输入正确的手机号码！\n"},
      {{"phone", "　"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "1391234"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "139123456789"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "188123456789"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "１８８ １２３４５６７８"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"phone", "1391234567x"}, "qorvane-cli phone: 请输入11位手机号码！\n"},
      {{"netname", " \t "}, "qorvane-cli netname: 请输入你的网名！\n"},
      {{"netname", "　"}, "qorvane-cli netname: 请输入你的网名！\n"},
      {{"netname", "小明😀"}, "qorvane-cli netname: 请重新输入网名，请不要输入特殊字符！\n"},
      {{"netname", "\xff\xfe"}, "qorvane-cli netname: 请重新输入网名，请不要输入特殊字符！\n"},
  };
  // Each failure names the command and its quoted argument.
  for (const RefusalCase& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 2) << c.args[0] << " '" << c.args[1] << "'";
    EXPECT_EQ(result.err, c.message) << c.args[0] << " '" << c.args[1] << "'";
    EXPECT_EQ(result.out, "") << c.args[0] << " '" << c.args[1] << "'";
  }
}

// The reading of key 78 (the last four digits 5678 mod 80), as dream.dll
// beside the program holds it.
TEST(PhoneCommand, ReadsTheRowOfTheLastFourDigitsModEighty) {
  // The expected lines are built from the table row itself, so the test does not depend on its
  // text: 5678 mod 80 = 5678 - 5600 = 78.
  const std::optional<PhoneReading> row = QueryPhoneReading(DreamConnectionString(QORVANE_BINARY_DIR), "78");
  ASSERT_TRUE(row.has_value());
  ASSERT_FALSE(row->title.empty());
  const CliResult result = RunCli({"phone", "13912345678"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(Lines(result.out), ElementsAre("手机号码是：13912345678", "状态：" + row->title, "吉凶：" + row->verdict,
                                             "具体表现：" + row->content));
  // Another number ending in 5678 gives the same row, and its blanks are dropped.
  EXPECT_EQ(Lines(RunCli({"phone", " 15900005678 "}).out)[1], "状态：" + row->title);
  // Every mobile number of today, in either width, between blanks of either width.
  for (const char* number : {"13012345678", "14512345678", "15912345678", "16612345678", "17012345678",
                             "18812345678", "19912345678", "１８８１２３４５６７８", "188１２３４5678",
                             "　１９９１２３４５６７８　", "\u00A017012345678 "}) {
    // Every number here ends in 5678, with second digits 3 to 9, full-width or mixed-width digits
    // and ideographic or no-break blanks, so each must print the row-78 title.
    const CliResult each = RunCli({"phone", number});
    EXPECT_EQ(each.status, 0) << number;
    const std::vector<std::string> lines = Lines(each.out);
    ASSERT_EQ(lines.size(), 4u) << number;
    // The echoed number is always shown in ASCII digits without blanks.
    EXPECT_THAT(lines[0], ::testing::MatchesRegex("手机号码是：1[3-9][0-9]{9}")) << number;
    EXPECT_EQ(lines[1], "状态：" + row->title) << number;
  }
  EXPECT_EQ(Lines(RunCli({"phone", "１８８１２３４５６７８"}).out)[0], "手机号码是：18812345678");
}

// Full-width digits, ideographic blanks and a full-width minus read as their ASCII forms, and
// leading zeros are kept in the echo.
TEST(NumberCommands, ReadFullWidthDigitsAsAnInputMethodTypesThem) {
  EXPECT_EQ(RunCli({"qq", "１２３４５"}).out, RunCli({"qq", "12345"}).out);
  EXPECT_EQ(RunCli({"number", "　１２3４５\u3000"}).out, RunCli({"number", "12345"}).out);
  EXPECT_EQ(RunCli({"number", "－５"}).out, RunCli({"number", "--", "-5"}).out);
  EXPECT_EQ(Lines(RunCli({"qq", "０００１"}).out)[0], "qq号码是：0001");
}

// The reading is two lines, the name as typed and its personality text.
TEST(NetNameCommand, ReadsTheInitialOfTheLastCharacter) {
  const CliResult result = RunCli({"netname", "小明"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(Lines(result.out),
              ElementsAre("你的网名：小明", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"));
  // The table's blanks around a text never reach the line (row h is " 自立，自强，可依靠 ").
  EXPECT_EQ(Lines(RunCli({"netname", "TOM8"}).out)[1], "你的性格：自立，自强，可依靠");
  // A name with no reading still prints both lines, the second empty after the colon.
  EXPECT_EQ(Lines(RunCli({"netname", "丽丽佛"}).out)[1], "你的性格：");
  EXPECT_THAT(Lines(RunCli({"netname", "!!!"}).out), ElementsAre("你的网名：!!!", "你的性格："));
  // Full-width letters read as their ASCII twins.
  EXPECT_EQ(RunCli({"netname", "ＴＯＭ８"}).out, RunCli({"netname", "TOM8"}).out);
  // The whole output is compared, final newline included: ideographic blanks are dropped and the
  // full-width letters are echoed as their lower-case ASCII twins.
  EXPECT_EQ(RunCli({"netname", "　ｔｏｍ２　"}).out, "你的网名：tom2\n你的性格：老实，沉默\n");
}

}  // namespace
}  // namespace qorvane::cli::testing
