// The program as a whole: its help, its exit statuses for command lines it
// cannot use, and its failure when the content files are not beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Holds the thirteen commands whose help the loops below check; a command left out of this list is
// checked by none of them.
const char* const kCommands[] = {"cal",   "lunar",  "terms", "number", "qq",    "phone", "netname",
                                 "pinyin", "sign", "dream", "chart",  "pair", "ics"};

TEST(CliHelp, TheProgramsHelpNamesEveryCommand) {
  // Both spellings get the same checks, and the flag is streamed into each failure message to show
  // which one failed.
  for (const char* flag : {"--help", "-h"}) {
    const CliResult result = RunCli({flag});
    EXPECT_EQ(result.status, 0) << flag;
    EXPECT_THAT(result.out, StartsWith("Usage: qorvane-cli COMMAND")) << flag;
    // Each command must appear after a newline and two spaces and be followed by a space, so a
    // word that only shows up in prose, or a command that is a prefix of another, does not match.
    for (const char* command : kCommands) EXPECT_THAT(result.out, HasSubstr(std::string("\n  ") + command + " "));
    EXPECT_EQ(result.err, "");
  }
}

TEST(CliHelp, EveryCommandHasItsOwnHelpOnStandardOutput) {
  for (const char* command : kCommands) {
    // Each command's --help prints to standard output with status 0 and leaves standard error
    // empty.
    const CliResult result = RunCli({command, "--help"});
    EXPECT_EQ(result.status, 0) << command;
    EXPECT_THAT(result.out, StartsWith(std::string("Usage: qorvane-cli ") + command + " ")) << command;
    EXPECT_EQ(result.err, "") << command;
  }
}

// Each command's help ends by naming the three statuses it can end with.
TEST(CliHelp, EveryCommandsHelpNamesItsExitStatuses) {
  for (const char* command : kCommands) {
    const std::string out = RunCli({command, "--help"}).out;
    // The heading, the 0 line and the start of the 1 line are matched as one block, which pins
    // their order and layout; the rest of each reason is left free.
    EXPECT_THAT(out, HasSubstr("\nExit status:\n  0  success\n  1  failure: ")) << command;
    EXPECT_THAT(out, HasSubstr("\n  2  usage error: ")) << command;
  }
  // These commands read content files, and their help names which file a status-1 failure
  // concerns.
  EXPECT_THAT(RunCli({"phone", "--help"}).out, HasSubstr("1  failure: dream.dll"));
  EXPECT_THAT(RunCli({"sign", "--help"}).out, HasSubstr("1  failure: BrelmFile.dll"));
  EXPECT_THAT(RunCli({"pair", "--help"}).out, HasSubstr("1  failure: BrelmFile.dll"));
  EXPECT_THAT(RunCli({"dream", "--help"}).out, HasSubstr("1  failure: dream.dll"));
}

// A negative number is a value wherever a number is asked for, before "--"
// as after it; an option is still an option.
TEST(CliArguments, NegativeNumbersAreValues) {
  // Each case pairs a command line with the same values placed after "--", where nothing can be an
  // option, so the two runs must print the same thing.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> sameAs;
  } cases[] = {
      {{"number", "-5"}, {"number", "--", "-5"}},
      {{"qq", "-81"}, {"qq", "--", "-81"}},
      {{"number", "-0"}, {"number", "--", "-0"}},
      {{"pinyin", "-5", "--whole", "中国"}, {"pinyin", "--whole", "--", "-5", "中国"}},
  };
  for (const auto& c : cases) {
    const CliResult given = RunCli(c.args);
    const CliResult expected = RunCli(c.sameAs);
    // The command name and any error text go into the failure message so a failing case can be
    // told apart.
    EXPECT_EQ(given.status, 0) << c.args[1] << " " << given.err;
    EXPECT_EQ(given.out, expected.out) << c.args[1];
    EXPECT_EQ(given.err, "") << c.args[1];
  }
  // Equal outputs alone would also pass if both runs read the value wrongly, so the printed number
  // itself is checked.
  EXPECT_THAT(RunCli({"number", "-5"}).out, StartsWith("输入号码是：-5\n"));
  // Without --whole, -5 is still taken as a value and not as an option, and the output is compared
  // whole.
  EXPECT_EQ(RunCli({"pinyin", "-5", "中国"}).out, "5\nZG\n");
  // A negative value where none may be is refused as that value.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"pinyin", "--max", "-1", "中国"},
                                               {"pinyin", "--max=-1", "中国"}}) {
    // The separate and the joined --max forms must reach the same range check; args[2] tells the
    // two apart in the message.
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2) << args[2];
    EXPECT_THAT(result.err, HasSubstr("invalid --max value '-1': use 0-2147483647")) << args[2];
  }
}

TEST(CliHelp, VersionIsTheProjectsVersion) {
  const CliResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, 0);
  // MatchesRegex must match the whole output, so only a single line of three dot-separated numbers
  // ending in a newline passes.
  EXPECT_THAT(result.out, ::testing::MatchesRegex("qorvane-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// "qorvane-cli COMMAND help" and "qorvane-cli help COMMAND", which the
// manual page offers, print what "qorvane-cli COMMAND --help" prints; after
// "--" the word help is an argument like any other.
TEST(CliHelp, TheWordHelpAsksForACommandsHelp) {
  for (const char* command : kCommands) {
    // This command's own --help output is the reference that each alternative spelling is compared
    // with.
    const CliResult expected = RunCli({command, "--help"});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{command, "help"}, {"help", command}, {command, "-h"}}) {
      const CliResult result = RunCli(args);
      EXPECT_EQ(result.status, 0) << args[0] << " " << args[1];
      EXPECT_EQ(result.out, expected.out) << args[0] << " " << args[1];
      EXPECT_EQ(result.err, "") << args[0] << " " << args[1];
    }
  }
  // "help" with no command gives the program's own help.
  EXPECT_EQ(RunCli({"help"}).out, RunCli({"--help"}).out);
  // After "--", help is plain text for pinyin and a name for netname, not a request for help.
  EXPECT_EQ(RunCli({"pinyin", "--", "help"}).out, "HELP\n");
  // Only the first line is pinned; the wildcard still requires exactly two lines.
  EXPECT_THAT(Lines(RunCli({"netname", "--", "help"}).out), ::testing::ElementsAre("你的网名：help", ::testing::_));
  // "help" followed by an unknown command is a usage error, just like naming the unknown command
  // alone.
  const CliResult unknown = RunCli({"help", "calendar"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("unknown command 'calendar'"));
}

TEST(CliHelp, HelpWinsOverArgumentsThatWouldBeWrong) {
  // Month 13 would alone give status 2; --help anywhere on the line still wins.
  const CliResult result = RunCli({"cal", "2008", "13", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.out, StartsWith("Usage: qorvane-cli cal"));
}

struct UsageCase {
  std::vector<std::string> args;
  const char* message;  // a piece of what standard error says
};

// Every way of giving a command line that cannot be used ends with status 2,
// nothing on standard output and the reason on standard error.
TEST(CliUsageErrors, EndWithStatusTwoAndSayWhy) {
  // Each case holds a command line and a piece of its message; HasSubstr lets the full message be
  // longer, as with the unknown-sign case, which names only the first two signs.
  const UsageCase cases[] = {
      {{}, "missing COMMAND"},
      {{"calendar"}, "unknown command 'calendar'"},
      {{"cal", "--colour"}, "unknown option '--colour'"},
      {{"cal", "-x"}, "unknown option '-x'"},
      {{"cal", "2008", "13"}, "invalid month '13': use 1-12"},
      {{"cal", "0"}, "invalid year '0': use 1900-2200"},
      {{"cal", "2201"}, "invalid year '2201': use 1900-2200"},
      {{"terms", "1899"}, "invalid year '1899': use 1900-2200"},
      {{"terms", "2026", "2027"}, "too many arguments: '2027'"},
      {{"cal", "12", "2026"}, "the year comes first: qorvane-cli cal 2026 12"},
      {{"cal", "2", "2008"}, "the year comes first: qorvane-cli cal 2008 2"},
      {{"cal", "MMVIII"}, "invalid year 'MMVIII': not a whole number"},
      {{"cal", "2008", "2", "1"}, "too many arguments: '1'"},
      {{"cal", "--no-color=yes"}, "option '--no-color' takes no value"},
      {{"lunar", "2009-02-30"}, "date '2009-02-30' does not exist: February 2009 has 28 days"},
      {{"lunar", "2009-13-01"}, "date '2009-13-01' does not exist: there is no month 13"},
      {{"lunar", "2009-06-00"}, "date '2009-06-00' does not exist: there is no day 0"},
      {{"lunar", "2009-6"}, "invalid date '2009-6': write it as 2026-02-17, 2026/2/17, 20260217 or 2026年2月17日"},
      {{"lunar", "6/1/2009"}, "invalid date '6/1/2009'"},
      {{"lunar", "--tsv", "2009-02-29", "2009-03-01"}, "FROM date '2009-02-29' does not exist"},
      {{"lunar", "--tsv", "2009-02-28", "20090230"}, "TO date '20090230' does not exist"},
      {{"lunar", "2009-06-01", "2009-06-02"}, "too many arguments"},
      {{"lunar", "--tsv", "2009-06-01"}, "missing argument: expected FROM TO"},
      {{"lunar", "--tsv", "2009-06-02", "2009-06-01"}, "FROM date comes after TO date"},
      {{"number"}, "missing argument: expected NUMBER"},
      {{"number", "1", "2"}, "too many arguments"},
      {{"number", "-x5"}, "unknown option '-x'"},
      {{"cal", "-5"}, "invalid year '-5': use 1900-2200"},
      {{"qq"}, "missing argument"},
      {{"phone"}, "missing argument"},
      {{"netname"}, "missing argument"},
      {{"netname", "小明", "小红"}, "too many arguments"},
      {{"pinyin", "--max"}, "option '--max' needs a value"},
      {{"pinyin", "--max", "ten", "中国"}, "invalid --max value 'ten'"},
      {{"pinyin", "--table", "中国"}, "too many arguments"},
      {{"pinyin", "中国", "\xff"}, "TEXT 2, byte 1: not UTF-8"},
      {{"sign"}, "missing argument: expected NAME"},
      {{"sign", "蛇夫座"}, "unknown sign '蛇夫座': use one of 白羊座 金牛座"},
      {{"sign", "白羊宫"}, "unknown sign '白羊宫'"},
      {{"sign", "白羊座", "--section"}, "option '--section' needs a value"},
      {{"sign", "白羊座", "--section", "5"}, "invalid section code '5': use 0, 1, 2, 3, 4 or 6"},
      {{"sign", "白羊座", "--section", "7"}, "invalid section code '7'"},
      {{"sign", "白羊座", "--section", "03"}, "invalid section code '03'"},
      {{"dream"}, "missing argument: expected WORD"},
      {{"dream", "蛇", "猫"}, "too many arguments: '猫'"},
      {{"dream", ""}, "WORD is empty"},
      {{"dream", " \t"}, "WORD is empty"},
      {{"dream", "--list", "动物", "植物"}, "too many arguments: '植物'"},
      {{"dream", "--list=动物"}, "option '--list' takes no value"},
      {{"ics"}, "missing argument: expected birthday, lunar, festivals or terms"},
      {{"ics", "birthdays"}, "unknown kind 'birthdays': use birthday, lunar, festivals or terms"},
      {{"ics", "birthday"}, "missing argument: expected birthday DATE"},
      {{"ics", "birthday", "3.10.1990"},
       "invalid birth date '3.10.1990': write it as 2026-02-17, 2026/2/17, 20260217 or 2026年2月17日"},
      {{"ics", "birthday", "1990-02-30"}, "birth date '1990-02-30' does not exist: February 1990 has 28 days"},
      {{"ics", "birthday", "1990-10-03", "--leap"}, "option '--leap' does not go with 'birthday'"},
      {{"ics", "birthday", "1990-10-03", "--from", "2040", "--to", "2030"}, "--from year 2040 comes after --to year 2030"},
      {{"ics", "birthday", "1990-10-03", "--to", "1950"}, "--to year 1950 comes before this year"},
      {{"ics", "birthday", "1990-10-03", "--from", "MMXX"}, "invalid --from year 'MMXX': not a whole number"},
      {{"ics", "birthday", "1990-10-03", "--title", "\xff"}, "the --title TEXT is not UTF-8"},
      {{"ics", "lunar", "8"}, "missing argument: expected lunar MONTH DAY"},
      {{"ics", "lunar", "0", "15"}, "invalid lunar month '0': use 1-12"},
      {{"ics", "lunar", "8", "31"}, "invalid lunar day '31': use 1-30"},
      {{"ics", "lunar", "8", "15", "--remind", "soon"}, "invalid --remind value 'soon': use none, day or before"},
      {{"ics", "festivals", "2026"}, "too many arguments: '2026'"},
      {{"ics", "festivals", "--title", "x"}, "option '--title' does not go with 'festivals'"},
      {{"ics", "terms", "--remind", "day"}, "option '--remind' does not go with 'terms'"},
      {{"ics", "terms", "-o"}, "option '-o' needs a value"},
      {{"ics", "terms", "-x"}, "unknown option '-x'"},
  };
  for (const UsageCase& c : cases) {
    const CliResult result = RunCli(c.args);
    // Builds a label from the first and last arguments, for example "cal …13" for cal 2008 13; the
    // empty command line gets its own label because c.args[0] does not exist there.
    const std::string shown = c.args.empty() ? "(no argument)" : c.args[0] + " …" + c.args.back();
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_THAT(result.err, HasSubstr(c.message)) << shown;
    // Every usage error must end by pointing to a --help command.
    EXPECT_THAT(result.err, HasSubstr("--help'.")) << shown;
    EXPECT_EQ(result.out, "") << shown;
  }
}

// Without BrelmFile.dll and dream.dll beside it the program fails with
// status 1. The sign report keeps what it wrote before the first stored
// section, as the main window does.
class CliWithoutDatabases : public ::testing::Test {
 protected:
  // Copies the program alone into a fresh temporary directory with no content files beside it, and
  // points every run at that copy.
  void SetUp() override {
    std::filesystem::copy_file(QORVANE_CLI, lonely_.path() / "qorvane-cli");
    options_.executable = (lonely_.path() / "qorvane-cli").string();
  }

  // The path the program names: its own directory, links resolved.
  std::string BesideTheProgram(const char* file) const {
    // canonical resolves links in the temporary path so it matches the path the program prints in
    // its second error line.
    return (std::filesystem::canonical(lonely_.path()) / file).string();
  }

  qorvane::testing::TempDir lonely_;
  CliRunOptions options_;
};

TEST_F(CliWithoutDatabases, TheSignReportStopsAtItsFirstStoredSection) {
  // Status 1 comes with the six lines the report had already written before the missing file
  // stopped it.
  const CliResult result = RunCli({"sign", "白羊座"}, options_);
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> lines = Lines(result.out);
  // ASSERT rather than EXPECT, so lines[5] below is never read when there are fewer lines.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "您的星座为白羊座,经系统分析如下:");
  EXPECT_EQ(lines[5], "情商分析:");
  // The first error line is the message for users; the second gives the full path, and the
  // system's reason after ": " is left unchecked.
  EXPECT_THAT(result.err, StartsWith("qorvane-cli sign: 内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。\n"
                                     "qorvane-cli sign: " +
                                     BesideTheProgram("BrelmFile.dll") + ": "));
  // Exactly two error lines, so nothing further follows the path line.
  EXPECT_EQ(Lines(result.err).size(), 2u);
}

TEST_F(CliWithoutDatabases, ThePhoneReadingPrintsNothing) {
  const CliResult result = RunCli({"phone", "13912345678"}, options_);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, StartsWith("qorvane-cli phone: 内容文件 dream.dll 无法读取，请重新安装 Qorvane。\n"
                                     "qorvane-cli phone: " +
                                     BesideTheProgram("dream.dll") + ": "));
  EXPECT_EQ(Lines(result.err).size(), 2u);
}

// A content file replaced by junk says the same; put back, it reads again.
TEST_F(CliWithoutDatabases, AJunkFileSaysTheSameAndTheGoodFileReadsAgain) {
  const std::filesystem::path dream = lonely_.path() / "dream.dll";
  // A 4096-byte file of 'x' exists but is not a readable content file, and it must give the same
  // message as a missing one.
  std::ofstream(dream) << std::string(4096, 'x');
  CliResult result = RunCli({"phone", "18812345678"}, options_);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, StartsWith("qorvane-cli phone: 内容文件 dream.dll 无法读取，请重新安装 Qorvane。\n"));
  // overwrite_existing is needed because copy_file otherwise fails when the target already exists.
  std::filesystem::copy_file(std::filesystem::path(QORVANE_BINARY_DIR) / "dream.dll", dream,
                             std::filesystem::copy_options::overwrite_existing);
  result = RunCli({"phone", "18812345678"}, options_);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_THAT(result.out, StartsWith("手机号码是：18812345678\n"));
}

// These commands use no content file, so they end with status 0 even in the bare directory.
TEST_F(CliWithoutDatabases, TheReadingsWithoutADatabaseStillWork) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"number", "12345"}, {"netname", "小明"}, {"cal", "2008", "2"}}) {
    EXPECT_EQ(RunCli(args, options_).status, 0) << args[0];
  }
}

}  // namespace
}  // namespace qorvane::cli::testing
