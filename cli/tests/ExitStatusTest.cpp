// What each command's --help says of its exit statuses is what it does: for
// every cause that a help names, a run that meets the cause and ends with
// the status under which the help names it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::HasSubstr;

// One run of the program and the status it must end with; for a non-zero status, cause is also a
// phrase that the help must give under that status. The fields after status have defaults, so a
// case lists only as many as it needs, in order.
struct StatusCase {
  std::vector<std::string> args;  // the command first
  int status;
  // What the command's help says under that status; "" for status 0.
  const char* cause;
  // Text fed to the run's standard input; empty unless the case gives one.
  std::string input = {};
  bool outputFails = false;  // standard output is /dev/full
  // When true, the run uses the copy that SetUp puts alone in lonely_, so no file that the program
  // reads from beside itself is there.
  bool withoutContentFiles = false;
};

// The text that the help gives under one status: from "  N  " to the next
// status or the end, its lines joined with single blanks.
std::string StatusText(const std::string& help, int status) {
  // Each status in the help opens a line with two blanks, its number and two more blanks: for
  // status 2 the mark is "\n  2  ".
  const std::string mark = "\n  " + std::to_string(status) + "  ";
  const std::size_t start = help.find(mark);
  // A help without that status gives "", which no non-empty cause can match.
  if (start == std::string::npos) return {};
  // The text is taken to stop at the mark of status + 1 (for 2, "\n  3  "). The search starts past
  // start so it cannot meet the mark just found, and with no next mark the text runs to the end of
  // the help.
  const std::size_t end = help.find("\n  " + std::to_string(status + 1) + "  ", start + 1);
  std::string text = help.substr(start + mark.size(), end == std::string::npos ? std::string::npos : end - start);
  std::string joined;
  // Newlines become blanks and runs of blanks shrink to one, so a cause that the help wraps onto
  // an indented line still matches as one phrase: "cannot be\n     written" becomes "cannot be
  // written".
  for (char c : text) {
    if (c == '\n') c = ' ';
    if (c == ' ' && !joined.empty() && joined.back() == ' ') continue;
    joined += c;
  }
  return joined;
}

// gtest builds a new fixture for each test, so each test has its own lonely_ and its own copy of
// the program.
class ExitStatus : public ::testing::Test {
 protected:
  // The program alone in a directory, without its content files.
  void SetUp() override { std::filesystem::copy_file(QORVANE_CLI, lonely_.path() / "qorvane-cli"); }

  // A case is checked in two ways: for a non-zero status the command's --help must name the cause
  // under that status, then the run itself must end with the status, and a non-zero one must write
  // something to standard error.
  void Check(const StatusCase& c) {
    // Label for failure messages, e.g. "cal (2: an unknown option)", or "cal (0)" for a success
    // case with its empty cause. cause must not be null, since its first character is read.
    const std::string shown = c.args[0] + " (" + std::to_string(c.status) + (c.cause[0] ? ": " : "") + c.cause + ")";
    if (c.status != 0) {
      // The help is asked for with the command alone, not with the case's other arguments or
      // options.
      const std::string help = RunCli({c.args[0], "--help"}).out;
      EXPECT_THAT(StatusText(help, c.status), HasSubstr(c.cause)) << shown << "\n" << help;
    }
    CliRunOptions options;
    options.input = c.input;
    // Writes to /dev/full fail for lack of space, so a run that would otherwise succeed can end
    // with 1 only through its output.
    if (c.outputFails) options.outputFile = "/dev/full";
    if (c.withoutContentFiles) options.executable = (lonely_.path() / "qorvane-cli").string();
    const CliResult result = RunCli(c.args, options);
    EXPECT_EQ(result.status, c.status) << shown << "\n" << result.err;
    if (c.status != 0) {
      EXPECT_NE(result.err, "") << shown;
    }
  }

  // Holds the lone copy of the program; the ics cases also build their unwritable paths under it.
  qorvane::testing::TempDir lonely_;
};

// Every command ends with 1 when its output cannot be written, with 2 on an
// unknown option, a missing or extra argument and an invalid value.
TEST_F(ExitStatus, EveryCommandKeepsTheStatusesAllShare) {
  // One valid run of each command. Each is the base of the checks below, which change it in one
  // way so that the status comes from that change alone.
  const std::vector<std::vector<std::string>> goodRuns = {{"cal", "2008"},
                                                          {"lunar", "2008-02-07"},
                                                          {"terms", "2026"},
                                                          {"number", "12345"},
                                                          {"qq", "12345"},
                                                          {"phone", "13912345678"},
                                                          {"netname", "小明"},
                                                          {"pinyin", "中国"},
                                                          {"sign", "白羊座"},
                                                          {"dream", "蛇"},
                                                          {"chart"},
                                                          {"pair", "blood", "A", "O"},
                                                          {"ics", "festivals", "--from", "2026", "--to", "2026"}};
  for (const std::vector<std::string>& run : goodRuns) {
    Check({run, 0, ""});
    // The same run with output to /dev/full: the fields are args, status, cause, an empty input
    // and outputFails.
    Check({run, 1, "the output cannot be written", {}, true});
    std::vector<std::string> unknownOption = run;
    unknownOption.push_back("--no-such-option");
    Check({unknownOption, 2, "an unknown option"});
    // pinyin takes any number of TEXTs, but none beside --table.
    std::vector<std::string> extra = run[0] == "pinyin" ? std::vector<std::string>{"pinyin", "--table"} : run;
    // Three more arguments are meant to go past what any of these commands takes, e.g. cal 2008 1
    // 2 3.
    extra.insert(extra.end(), {"1", "2", "3"});
    Check({extra, 2, "a missing or extra argument"});
  }
  // Each run lacks a required argument: chart has an age but no month, pair blood has one type,
  // ics lunar 8 has no day.
  for (const std::vector<std::string>& missing :
       {std::vector<std::string>{"number"}, {"qq"}, {"phone"}, {"netname"}, {"sign"}, {"dream"}, {"chart", "21"},
        {"pair", "blood", "A"}, {"ics"}, {"ics", "lunar", "8"}}) {
    Check({missing, 2, "a missing or extra argument"});
  }
  // Arguments in the right place but with values the command refuses: a year 10000 for cal, words
  // for --tsv dates and for a year, a non-number --max, a section code outside the list, month 13,
  // an unknown --remind word and lunar month 13.
  for (const std::vector<std::string>& invalid :
       {std::vector<std::string>{"cal", "10000"}, {"lunar", "--tsv", "x", "y"}, {"terms", "MMXXVI"},
        {"pinyin", "--max", "x", "中"}, {"sign", "白羊座", "--section", "5"}, {"chart", "21", "13"},
        {"ics", "lunar", "8", "15", "--remind", "soon"}, {"ics", "lunar", "13", "1"}}) {
    Check({invalid, 2, "an invalid value"});
  }
}

// The causes that each command adds.
TEST_F(ExitStatus, EveryCauseAHelpNamesIsWhatTheCommandDoes) {
  // A path inside a directory that does not exist, so the ics output file cannot be created there.
  const std::string unwritable = (lonely_.path() / "missing" / "lunar.ics").string();
  // Many causes come with their boundary: terms 2200 passes while 2201 fails, and
  // -9223372036854775808 fits in 64 bits while 9223372036854775808 does not. The rows that end
  // with false, true run the lone copy that lacks its content files.
  const StatusCase cases[] = {
      {{"cal", "0"}, 2, "YEAR or MONTH is out of range"},
      {{"cal", "2026", "13"}, 2, "YEAR or MONTH is out of range"},
      {{"cal", "12", "2026"}, 2, "MONTH comes before YEAR"},
      {{"lunar", "2026-2"}, 2, "a date is not written in one of the forms above"},
      {{"lunar", "2026-02-30"}, 2, "does not exist"},
      {{"lunar", "1899-12-31"}, 2, "lies outside 1900-2200"},
      {{"lunar", "--tsv", "2200-12-31", "2201-01-01"}, 2, "lies outside 1900-2200"},
      {{"terms", "1899"}, 2, "YEAR lies outside 1900-2200"},
      {{"terms", "2201"}, 2, "YEAR lies outside 1900-2200"},
      {{"terms", "2200"}, 0, ""},
      {{"lunar", "--tsv", "2026-02-02", "2026-02-01"}, 2, "FROM comes after TO"},
      {{"number", " "}, 2, "N is blank"},
      {{"number", "12a"}, 2, "not a whole number that fits in 64 bits"},
      {{"number", "9223372036854775808"}, 2, "not a whole number that fits in 64 bits"},
      {{"number", "-9223372036854775808"}, 0, ""},
      {{"qq", ""}, 2, "N is blank"},
      {{"qq", "1.5"}, 2, "not a whole number that fits in 64 bits"},
      {{"phone", "13912345678"}, 1, "dream.dll beside the program is missing or cannot be read", {}, false, true},
      {{"phone", "12345678901"}, 2, "NUMBER is not 11 digits beginning with 13 to 19"},
      {{"phone", "1391234"}, 2, "NUMBER is not 11 digits beginning with 13 to 19"},
      {{"phone", "139123456789"}, 2, "NUMBER is not 11 digits beginning with 13 to 19"},
      {{"phone", "11912345678"}, 2, "NUMBER is not 11 digits beginning with 13 to 19"},
      {{"phone", "19912345678"}, 0, ""},
      {{"netname", "  "}, 2, "NAME is blank"},
      {{"netname", "小明😀"}, 2, "holds a character that the reading cannot convert (an emoji"},
      {{"netname", "\xff"}, 2, "bytes that are not UTF-8"},
      // A name whose last character has no reading is read, with an empty
      // personality: the help says so in its text, and the status is 0.
      {{"netname", "夜猫子。"}, 0, ""},
      {{"netname", "丽丽佛"}, 0, ""},
      {{"pinyin"}, 1, "a line of standard input is not UTF-8", "中国\n\xff\n"},
      {{"pinyin"}, 0, "", "中😀国\n佛\n"},
      {{"pinyin", "\xff"}, 2, "a TEXT is not UTF-8"},
      {{"pinyin", "--max", "-1", "中国"}, 2, "N of --max is negative"},
      {{"sign", "白羊座"}, 1, "BrelmFile.dll beside the program is missing or cannot be read", {}, false, true},
      {{"sign", "蛇夫座"}, 2, "NAME names no sign"},
      {{"sign", "射手", "--section", "7"}, 2, "CODE is no section code"},
      {{"chart", "17", "1"}, 2, "AGE is outside 18-44"},
      {{"chart", "21", "0"}, 2, "MONTH outside 1-12"},
      {{"dream", "蛇"}, 1, "dream.dll beside the program is missing or cannot be read", {}, false, true},
      {{"dream", "--list"}, 1, "dream.dll beside the program is missing or cannot be read", {}, false, true},
      {{"dream", "qqqqqq"}, 1, "no dream matches WORD"},
      {{"dream", " "}, 2, "WORD is empty"},
      {{"dream", "--list", "外星"}, 2, "CATEGORY is not a category of the book"},
      {{"pair", "blood", "A", "O"}, 1, "BrelmFile.dll beside the program is missing or cannot be read", {}, false,
       true},
      {{"pair", "star", "白羊座", "狮子座"}, 2, "KIND is not sign, animal or blood"},
      {{"pair", "sign", "白羊座", "蛇夫座"}, 2, "FIRST or SECOND is not one of its names"},
      {{"pair", "animal", "老鼠", "马"}, 2, "FIRST or SECOND is not one of its names"},
      {{"pair", "blood", "A", "C"}, 2, "FIRST or SECOND is not one of its names"},
      {{"ics", "festivals", "-o", unwritable}, 1, "FILE cannot be written (it is left as it was)"},
      {{"ics", "festivals", "-o", lonely_.path().string()}, 1, "FILE cannot be written (it is left as it was)"},
      {{"ics", "festivals", "--from", "1899"}, 2, "a YEAR outside the calendar's years"},
      {{"ics", "terms", "--to", "2201"}, 2, "a YEAR outside the calendar's years"},
      {{"ics", "birthday", "1990-10-03", "--from", "2040", "--to", "2030"}, 2, "--from after --to"},
      {{"ics", "birthday", "1899-06-01"}, 2, "a birth DATE without a lunar date"},
  };
  for (const StatusCase& c : cases) Check(c);
  // netname 夜猫子。 ends with 0, so its help must state the case of a character without a reading in
  // its text rather than under a status, and the output must end with the personality heading and
  // nothing after it.
  EXPECT_THAT(RunCli({"netname", "--help"}).out, HasSubstr("When that character has no reading"));
  EXPECT_THAT(RunCli({"netname", "夜猫子。"}).out, ::testing::EndsWith("你的性格：\n"));
}

}  // namespace
}  // namespace qorvane::cli::testing
