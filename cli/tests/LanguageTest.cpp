// qorvane-cli in the user's language: its own messages in Simplified Chinese
// under a Chinese locale and in English otherwise, the readings' texts the
// same in both.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Run options that set only the environment of the run and leave the rest at their defaults.
CliRunOptions Under(std::vector<std::string> environment) {
  CliRunOptions options;
  options.environment = std::move(environment);
  return options;
}

// A Chinese locale through LANG alone.
const CliRunOptions kChinese = Under({"LANG=zh_CN.UTF-8"});
// C.UTF-8 must give the English messages while keeping UTF-8 for the Chinese texts the readings
// print.
const CliRunOptions kEnglish = Under({"LANG=C.UTF-8"});

// The program picks its language from the locale, which must exist on the
// machine: ./test.sh makes zh_CN.UTF-8 where it is missing.
class CliLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // newlocale returns (locale_t)0 when the locale is not installed; the test then stops before
    // its body, since every Chinese run would print English and fail for another reason.
    // freelocale releases the locale made only for this probe.
    const locale_t chinese = newlocale(LC_ALL_MASK, "zh_CN.UTF-8", nullptr);
    ASSERT_NE(chinese, locale_t{}) << "the locale zh_CN.UTF-8 is missing: run ./test.sh as root, or "
                                      "localedef -i zh_CN -f UTF-8 zh_CN.UTF-8";
    freelocale(chinese);
  }
};

// The commands as the program's English help lists them, so that a command
// added later is checked too.
std::vector<std::string> Commands() {
  // Reads the English top-level help: the lines after "Commands:" up to the first empty line, each
  // giving its first word, so "  cal [YEAR [MONTH]]  ..." gives "cal". Without an empty line after
  // the list the scan runs to the end of the help.
  std::vector<std::string> commands;
  std::istringstream help(RunCli({"--help"}, kEnglish).out);
  bool inList = false;
  for (std::string line; std::getline(help, line);) {
    if (line == "Commands:") {
      inList = true;
    } else if (inList && line.empty()) {
      break;
    } else if (inList) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      commands.push_back(command);
    }
  }
  return commands;
}

// The sentences of a help text, without the words that stay as they are
// (the program's name, options, metavariables, file names, examples).
bool HasEnglishSentence(const std::string& text) {
  // Three English words in a row make a sentence; a word counts only with two or more characters,
  // all lowercase ASCII letters or , ; : . ( ) '. Names in capitals like YEAR, options with '-',
  // one-letter words and Chinese text reset the count. "the output cannot" is a sentence; "a
  // month, or a year" is not, since each "a" resets the count.
  std::istringstream words(text);
  int lowerCaseWordsInARow = 0;
  for (std::string word; words >> word;) {
    const bool englishWord = word.size() > 1 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz,;:.()'") ==
                                                    std::string::npos;
    lowerCaseWordsInARow = englishWord ? lowerCaseWordsInARow + 1 : 0;
    // The first run of three ends the scan.
    if (lowerCaseWordsInARow >= 3) return true;
  }
  return false;
}

// The top-level help in both languages; the line of the command list is matched with its column
// padding.
TEST_F(CliLanguage, TheProgramsHelpFollowsTheLocale) {
  const CliResult chinese = RunCli({"--help"}, kChinese);
  EXPECT_EQ(chinese.status, 0);
  EXPECT_THAT(chinese.out, StartsWith("用法：qorvane-cli COMMAND [ARGUMENT...]\n"));
  EXPECT_THAT(chinese.out, HasSubstr("\n命令：\n  cal [YEAR [MONTH]]             一个月或一整年，附农历日期\n"));
  // The Chinese help may leave no English sentence untranslated.
  EXPECT_FALSE(HasEnglishSentence(chinese.out)) << chinese.out;
  const CliResult english = RunCli({"--help"}, kEnglish);
  EXPECT_THAT(english.out, StartsWith("Usage: qorvane-cli COMMAND [ARGUMENT...]\n"));
  EXPECT_THAT(english.out, HasSubstr("\nCommands:\n  cal [YEAR [MONTH]]             a month, or a year"));
}

// Every command's help, its exit statuses included, is Chinese under a
// Chinese locale: a command whose texts are not in the catalogue shows here.
TEST_F(CliLanguage, EveryCommandsHelpIsChineseUnderAChineseLocale) {
  // The commands come from the English help, so a command added later is checked without changing
  // the test.
  const std::vector<std::string> commands = Commands();
  // At least nine must be found, so a help whose list the scan cannot read fails here instead of
  // passing with none.
  ASSERT_GE(commands.size(), 9u);
  for (const std::string& command : commands) {
    const CliResult chinese = RunCli({command, "--help"}, kChinese);
    EXPECT_EQ(chinese.status, 0) << command;
    EXPECT_THAT(chinese.out, StartsWith("用法：qorvane-cli " + command)) << command;
    // Each Chinese help must have the exit status section, with 0 as success and the causes of 1
    // and 2 under "失败：" and "用法错误：".
    EXPECT_THAT(chinese.out, HasSubstr("\n退出状态：\n  0  成功\n  1  失败：")) << command;
    EXPECT_THAT(chinese.out, HasSubstr("\n  2  用法错误：")) << command;
    EXPECT_FALSE(HasEnglishSentence(chinese.out)) << chinese.out;
    // The same command's English help opens with the English usage line.
    EXPECT_THAT(RunCli({command, "--help"}, kEnglish).out, StartsWith("Usage: qorvane-cli " + command)) << command;
  }
}

// A usage error with its whole standard error text in English and in Chinese.
struct MessageCase {
  std::vector<std::string> args;
  const char* english;
  const char* chinese;
};

// Usage errors and failures, each in the language of the locale.
TEST_F(CliLanguage, MessagesFollowTheLocale) {
  // Each case must end with 2 in both languages and match its text exactly, the hint line to
  // --help included. Where a message lists allowed values, the values stay in Chinese or as option
  // words in both languages, e.g. the twelve signs or sign animal blood.
  const MessageCase cases[] = {
      {{},
       "qorvane-cli: missing COMMAND\nTry 'qorvane-cli --help'.\n",
       "qorvane-cli: 缺少 COMMAND\n请尝试“qorvane-cli --help”。\n"},
      {{"calendar"},
       "qorvane-cli: unknown command 'calendar'\nTry 'qorvane-cli --help'.\n",
       "qorvane-cli: 未知命令“calendar”\n请尝试“qorvane-cli --help”。\n"},
      {{"lunar", "2026/2/30"},
       "qorvane-cli lunar: date '2026/2/30' does not exist: February 2026 has 28 days\n"
       "Try 'qorvane-cli lunar --help'.\n",
       "qorvane-cli lunar: 日期“2026/2/30”不存在：2026年2月只有 28 天\n请尝试“qorvane-cli lunar --help”。\n"},
      {{"lunar", "17.2.2026"},
       "qorvane-cli lunar: invalid date '17.2.2026': write it as 2026-02-17, 2026/2/17, 20260217 or 2026年2月17日\n"
       "Try 'qorvane-cli lunar --help'.\n",
       "qorvane-cli lunar: 无效的日期“17.2.2026”：请写成 2026-02-17、2026/2/17、20260217 或 2026年2月17日\n"
       "请尝试“qorvane-cli lunar --help”。\n"},
      {{"cal", "12", "2026"},
       "qorvane-cli cal: the year comes first: qorvane-cli cal 2026 12\nTry 'qorvane-cli cal --help'.\n",
       "qorvane-cli cal: 年份应写在月份前面：qorvane-cli cal 2026 12\n请尝试“qorvane-cli cal --help”。\n"},
      {{"cal", "2026", "13"},
       "qorvane-cli cal: invalid month '13': use 1-12\nTry 'qorvane-cli cal --help'.\n",
       "qorvane-cli cal: 无效的月份“13”：应为 1-12\n请尝试“qorvane-cli cal --help”。\n"},
      {{"cal", "--colour"},
       "qorvane-cli cal: unknown option '--colour'\nTry 'qorvane-cli cal --help'.\n",
       "qorvane-cli cal: 未知选项“--colour”\n请尝试“qorvane-cli cal --help”。\n"},
      {{"sign", "蛇夫座"},
       "qorvane-cli sign: unknown sign '蛇夫座': use one of 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 "
       "射手座 摩羯座 水瓶座 双鱼座\nTry 'qorvane-cli sign --help'.\n",
       "qorvane-cli sign: 未知星座“蛇夫座”：请使用以下之一：白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 "
       "射手座 摩羯座 水瓶座 双鱼座\n请尝试“qorvane-cli sign --help”。\n"},
      {{"pinyin", "--max"},
       "qorvane-cli pinyin: option '--max' needs a value\nTry 'qorvane-cli pinyin --help'.\n",
       "qorvane-cli pinyin: 选项“--max”需要一个值\n请尝试“qorvane-cli pinyin --help”。\n"},
      {{"chart", "17", "1"},
       "qorvane-cli chart: invalid age '17': use 18-44\nTry 'qorvane-cli chart --help'.\n",
       "qorvane-cli chart: 无效的年龄“17”：应为 18-44\n请尝试“qorvane-cli chart --help”。\n"},
      {{"terms", "2201"},
       "qorvane-cli terms: invalid year '2201': use 1900-2200\nTry 'qorvane-cli terms --help'.\n",
       "qorvane-cli terms: 无效的年份“2201”：应为 1900-2200\n请尝试“qorvane-cli terms --help”。\n"},
      {{"dream", " "},
       "qorvane-cli dream: WORD is empty: give a word of the dream, or use --list\nTry 'qorvane-cli dream --help'.\n",
       "qorvane-cli dream: WORD 为空：请给出梦中的一个词，或使用 --list\n请尝试“qorvane-cli dream --help”。\n"},
      {{"dream", "--list", "外星"},
       "qorvane-cli dream: unknown category '外星': use one of 人物 动物 植物 物品 活动 生活 自然 建筑 鬼神 其他\n"
       "Try 'qorvane-cli dream --help'.\n",
       "qorvane-cli dream: 未知分类“外星”：请使用以下之一：人物 动物 植物 物品 活动 生活 自然 建筑 鬼神 其他\n"
       "请尝试“qorvane-cli dream --help”。\n"},
      {{"pair", "star", "白羊座", "狮子座"},
       "qorvane-cli pair: unknown pairing 'star': use one of sign animal blood\nTry 'qorvane-cli pair --help'.\n",
       "qorvane-cli pair: 未知配对类别“star”：请使用以下之一：sign animal blood\n"
       "请尝试“qorvane-cli pair --help”。\n"},
      {{"pair", "animal", "鼠", "老鼠"},
       "qorvane-cli pair: unknown animal '老鼠': use one of 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪, a birth year "
       "1900-2200 or a birth date of those years\nTry 'qorvane-cli pair --help'.\n",
       "qorvane-cli pair: 未知生肖“老鼠”：请使用以下之一：鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪，或 1900-2200 "
       "年间的出生年份，或这些年份中的出生日期\n请尝试“qorvane-cli pair --help”。\n"},
      {{"pair", "blood", "A", "C"},
       "qorvane-cli pair: unknown blood type 'C': use one of A B O AB\nTry 'qorvane-cli pair --help'.\n",
       "qorvane-cli pair: 未知血型“C”：请使用以下之一：A B O AB\n请尝试“qorvane-cli pair --help”。\n"},
      {{"ics"},
       "qorvane-cli ics: missing argument: expected birthday, lunar, festivals or terms\n"
       "Try 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 缺少参数：应为 birthday、lunar、festivals 或 terms\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "birthdays"},
       "qorvane-cli ics: unknown kind 'birthdays': use birthday, lunar, festivals or terms\n"
       "Try 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 未知类别“birthdays”：请使用 birthday、lunar、festivals 或 terms\n"
       "请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "birthday", "1899-06-01"},
       "qorvane-cli ics: birth date '1899-06-01' has no lunar date: use a date of 1900-2200\n"
       "Try 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 出生日期“1899-06-01”没有农历日期：请使用 1900-2200 年间的日期\n"
       "请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "birthday", "1990-10-03", "--leap"},
       "qorvane-cli ics: option '--leap' does not go with 'birthday'\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 选项“--leap”不能与“birthday”一起使用\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "lunar", "8", "15", "--from", "2040", "--to", "2030"},
       "qorvane-cli ics: --from year 2040 comes after --to year 2030\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 起始年份 --from（2040）晚于结束年份 --to（2030）\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "lunar", "8", "15", "--from", "MMXL"},
       "qorvane-cli ics: invalid --from year 'MMXL': not a whole number\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 无效的起始年份 --from“MMXL”：不是整数\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "lunar", "13", "1"},
       "qorvane-cli ics: invalid lunar month '13': use 1-12\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 无效的农历月份“13”：应为 1-12\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "lunar", "8", "15", "--remind", "soon"},
       "qorvane-cli ics: invalid --remind value 'soon': use none, day or before\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: 无效的 --remind 值“soon”：请使用 none、day 或 before\n请尝试“qorvane-cli ics --help”。\n"},
      {{"ics", "lunar", "8", "15", "--title", "\xff"},
       "qorvane-cli ics: the --title TEXT is not UTF-8\nTry 'qorvane-cli ics --help'.\n",
       "qorvane-cli ics: --title 的 TEXT 不是 UTF-8\n请尝试“qorvane-cli ics --help”。\n"},
  };
  for (const MessageCase& c : cases) {
    // Label made of the first and last argument, or "(no argument)" for the run without any.
    const std::string shown = c.args.empty() ? "(no argument)" : c.args[0] + " " + c.args.back();
    const CliResult english = RunCli(c.args, kEnglish);
    EXPECT_EQ(english.status, 2) << shown;
    EXPECT_EQ(english.err, c.english) << shown;
    const CliResult chinese = RunCli(c.args, kChinese);
    EXPECT_EQ(chinese.status, 2) << shown;
    EXPECT_EQ(chinese.err, c.chinese) << shown;
  }
}

// Failures (status 1) in the language of the locale too. The reason that
// the system gives for a failed write comes after the program's words.
TEST_F(CliLanguage, FailuresFollowTheLocale) {
  qorvane::testing::TempDir dir;
  // A path inside a directory that does not exist, so writing the file fails with a reason from
  // the system.
  const std::string unwritable = (dir.path() / "missing" / "lunar.ics").string();
  const struct {
    std::vector<std::string> args;
    std::string english;
    std::string chinese;
  } cases[] = {
      {{"dream", "qqqqqq"}, "qorvane-cli dream: no dream found for 'qqqqqq'\n",
       "qorvane-cli dream: 没有找到与“qqqqqq”相符的梦\n"},
      {{"ics", "festivals", "-o", unwritable}, "qorvane-cli ics: cannot write '" + unwritable + "': ",
       "qorvane-cli ics: 无法写入“" + unwritable + "”："},
  };
  for (const auto& c : cases) {
    const CliResult english = RunCli(c.args, kEnglish);
    EXPECT_EQ(english.status, 1) << c.args[0];
    EXPECT_THAT(english.err, StartsWith(c.english)) << c.args[0];
    const CliResult chinese = RunCli(c.args, kChinese);
    EXPECT_EQ(chinese.status, 1) << c.args[0];
    EXPECT_THAT(chinese.err, StartsWith(c.chinese)) << c.args[0];
    // Lines must give one entry for the Chinese message, so the reason added after the program's
    // words stays on the same line.
    EXPECT_EQ(Lines(chinese.err).size(), 1u) << c.args[0];
  }
}

// The lines of an iCalendar file but its time stamps, which say when it was
// written.
std::string WithoutStamps(const std::string& calendar) {
  // getline splits at '\n' and leaves each '\r' on its line, so adding "\n" restores the CRLF
  // ends. Only DTSTAMP lines are dropped: they hold the time of writing and differ between runs.
  std::string kept;
  std::istringstream lines(calendar);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("DTSTAMP:")) kept += line + "\n";
  }
  return kept;
}

// The readings print their own Chinese texts, refusals included, the same
// in every locale.
TEST_F(CliLanguage, TheReadingsAreTheSameInEveryLocale) {
  // Readings in both languages, refusals among them: phone 12345678901 and netname " " fail, yet
  // their texts must not change with the locale either.
  const std::vector<std::string> runs[] = {
      {"lunar", "2026/2/17"}, {"sign", "射手", "--section", "4"}, {"cal", "2026", "2"}, {"number", "12345"},
      {"phone", "12345678901"}, {"netname", "小明"}, {"netname", " "}, {"chart", "21", "1"}, {"pinyin", "中国"},
      {"terms", "2026"}, {"dream", "蛇"}, {"dream", "--list"}, {"pair", "animal", "1984", "1990"},
      {"pair", "sign", "白羊座", "狮子座"}, {"pair", "blood", "A", "AB"},
      {"ics", "birthday", "1990-10-03", "--from", "2026", "--to", "2027", "--remind", "before"},
      {"ics", "lunar", "4", "30", "--leap", "--from", "2020", "--to", "2021"},
      {"ics", "festivals", "--from", "2026", "--to", "2026"}, {"ics", "terms", "--from", "2026", "--to", "2026"},
  };
  for (const std::vector<std::string>& args : runs) {
    const CliResult chinese = RunCli(args, kChinese);
    const CliResult english = RunCli(args, kEnglish);
    // Same status, some output, the same standard output apart from the stamps, and the same
    // standard error.
    EXPECT_EQ(chinese.status, english.status) << args[0];
    EXPECT_NE(chinese.out + chinese.err, "") << args[0];
    EXPECT_EQ(WithoutStamps(chinese.out), WithoutStamps(english.out)) << args[0];
    EXPECT_EQ(chinese.err, english.err) << args[0];
  }
  // These fix that the shared texts are the Chinese ones, the English locale included.
  EXPECT_EQ(RunCli({"phone", "12345678901"}, kChinese).err, "qorvane-cli phone: 请输入正确的手机号码！\n");
  EXPECT_THAT(RunCli({"lunar", "2026/2/17"}, kChinese).out, StartsWith("公历：2026-02-17 星期二\n农历：正月初一\n"));
  EXPECT_THAT(RunCli({"terms", "2026"}, kEnglish).out, StartsWith("小寒：2026-01-05 星期一 16:23\n"));
  EXPECT_THAT(RunCli({"pair", "animal", "1984", "1990"}, kEnglish).out,
              StartsWith("配对生肖：鼠 与 马\n相合关系：六冲\n配对等级：下等\n"));
  EXPECT_THAT(RunCli({"ics", "festivals", "--from", "2026", "--to", "2026"}, kEnglish).out,
              HasSubstr("X-WR-CALNAME:传统节日\r\n"));
}

// The usual order of the locale variables: LC_ALL over LC_MESSAGES over
// LANG, and LANGUAGE before them all unless the locale is C. Any Chinese
// locale gets the Simplified Chinese catalogue.
TEST_F(CliLanguage, FollowsTheLocaleVariablesAsGettextDoes) {
  // Each environment with whether the messages must be Chinese: LC_ALL over LC_MESSAGES over LANG,
  // LANGUAGE over them, where a later Chinese entry still wins over an unknown first one
  // (fr:zh_CN) and zh_TW and zh_HK pick the Simplified catalogue, but LANGUAGE is ignored under
  // LANG=C. POSIX gives English.
  const struct {
    std::vector<std::string> environment;
    bool chinese;
  } cases[] = {
      {{"LANG=zh_CN.UTF-8"}, true},
      {{"LANG=C.UTF-8", "LC_ALL=zh_CN.UTF-8"}, true},
      {{"LANG=C.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"}, true},
      {{"LANG=zh_CN.UTF-8", "LC_MESSAGES=C.UTF-8"}, false},
      {{"LANG=zh_CN.UTF-8", "LC_ALL=C.UTF-8"}, false},
      {{"LANG=C.UTF-8", "LANGUAGE=zh_CN"}, true},
      {{"LANG=zh_CN.UTF-8", "LANGUAGE=en"}, false},
      {{"LANG=zh_CN.UTF-8", "LANGUAGE=fr:zh_CN"}, true},
      {{"LANG=zh_CN.UTF-8", "LANGUAGE=zh_TW"}, true},
      {{"LANG=zh_CN.UTF-8", "LANGUAGE=zh_HK:en"}, true},
      {{"LANG=C", "LANGUAGE=zh_CN"}, false},
      {{"LANG=POSIX"}, false},
  };
  for (const auto& c : cases) {
    // An unknown command is refused with a short message that has a text in each language, enough
    // to tell which one was chosen.
    const CliResult result = RunCli({"nosuch"}, Under(c.environment));
    std::string shown;
    // The label lists the case's variables, so a failure shows which environment chose the wrong
    // language.
    for (const std::string& variable : c.environment) shown += variable + " ";
    EXPECT_THAT(result.err, c.chinese ? HasSubstr("未知命令") : HasSubstr("unknown command")) << shown;
  }
}

}  // namespace
}  // namespace qorvane::cli::testing
