/*
 * Runs the CLI's lunar command and checks its exit status, standard output and standard error. The
 * single-day form prints labelled lines, and --tsv prints one tab-separated row of nine fields per
 * day between two end dates. Dates may be written in many forms, and a missing date means today.
 * The calendar spans 1900-01-01 to 2200-12-31, and a date outside it exits with status 2. The last
 * test reads the whole range and checks with Fields that the lunar codes run on from day to day.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/CliRun.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::ElementsAre;

// Splits one TSV row on tabs; getline yields nothing after a final tab, so the empty last field is
// added back: "a\t\t" gives "a" and "" from getline, then a third "" from the check below. An
// empty line gives no fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// The lunar code is month times 100 plus day, negative for a leap month: -1101 is day 1 of leap
// month 11.
TEST(LunarCommand, NamesTheFirstDayOfTheLeapEleventhMonth) {
  const CliResult result = RunCli({"lunar", "2033-12-22"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(Lines(result.out), ElementsAre("公历：2033-12-22 星期四", "农历：闰冬初一", "农历代码：-1101",
                                             "生肖：丑牛", "星座：摩羯座"));
}

TEST(LunarCommand, ShowsEveryAnnotationThatApplies) {
  EXPECT_THAT(Lines(RunCli({"lunar", "2009-06-21"}).out),
              ElementsAre("公历：2009-06-21 星期日", "农历：五月廿九", "农历代码：529", "节气：夏至",
                          "公历节日：父亲节", "生肖：丑牛", "星座：双子座"));
}

TEST(LunarCommand, TheZodiacAnimalFollowsTheLunarYearPastTheOldTables) {
  // The lunar year of the horse (庚午) runs to 10 February 2051.
  EXPECT_THAT(Lines(RunCli({"lunar", "2051-01-01"}).out),
              ElementsAre("公历：2051-01-01 星期日", "农历：冬月十九", "农历代码：1119", "公历节日：元旦节",
                          "生肖：午马", "星座：摩羯座"));
}

// Every way of writing a date reads the same day, in a single day as in the
// two ends of --tsv.
TEST(LunarCommand, TakesTheDateAsPeopleWriteIt) {
  // The ISO form is the reference; asserting its start first keeps the loop from comparing against
  // wrong output.
  const std::string expected = RunCli({"lunar", "2026-02-17"}).out;
  ASSERT_THAT(expected, ::testing::StartsWith("公历：2026-02-17 星期二\n农历：正月初一\n"));
  // The forms include full-width digits and surrounding blanks, and each must give byte-identical
  // output.
  for (const char* written : {"2026-2-17", "2026/2/17", "2026.2.17", "20260217", "2026年2月17日", "２０２６年２月１７日",
                              " 2026/02/17 "}) {
    const CliResult result = RunCli({"lunar", written});
    EXPECT_EQ(result.status, 0) << written << result.err;
    EXPECT_EQ(result.out, expected) << written;
  }
  // Both ends of --tsv go through the same date reading.
  EXPECT_EQ(RunCli({"lunar", "--tsv", "2026/2/16", "2026年2月17日"}).out,
            RunCli({"lunar", "--tsv", "2026-02-16", "2026-02-17"}).out);
}

// Without a date it reads today, as cal shows today's month.
TEST(LunarCommand, WithoutADateReadsToday) {
  // Local time gives today as YYYY-MM-DD; ten characters plus the terminator fit the 16-byte
  // buffer.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", &local);
  const CliResult result = RunCli({"lunar"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, RunCli({"lunar", today}).out);
}

TEST(LunarCommand, TsvRunsToTheLastDayOfTheCalendar) {
  // After the day come three empty fields on these dates, then the animal and the sign: nine
  // fields in all.
  const CliResult result = RunCli({"lunar", "--tsv", "2200-12-30", "2200-12-31"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "2200-12-30\t1124\t冬月\t廿四\t\t\t\t子鼠\t摩羯座\n"
            "2200-12-31\t1125\t冬月\t廿五\t\t\t\t子鼠\t摩羯座\n");
}

TEST(LunarCommand, ADateOutsideTheCalendarIsAUsageErrorThatNamesTheRange) {
  // The last case has an in-range start, yet nothing is printed for it: the whole run is refused.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"lunar", "1899-12-31"}, {"lunar", "2201-01-01"}, {"lunar", "--tsv", "2200-12-30", "2201-01-01"}}) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments.back();
    EXPECT_THAT(result.err, ::testing::HasSubstr("1900-01-01 to 2200-12-31")) << arguments.back();
    EXPECT_EQ(result.out, "") << arguments.back();
  }
}

// The whole range of the calendar in one run, checked as a script would:
// every day once, nine fields, and lunar codes that follow each other.
TEST(LunarCommand, TsvCoversNineteenHundredToTwentyTwoHundredDayByDay) {
  const CliResult result = RunCli({"lunar", "--tsv", "1900-01-01", "2200-12-31"});
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  // 301 years of 365 days plus 73 leap days (1904 to 2196 by fours, without 2100) give 109,938
  // rows.
  ASSERT_EQ(lines.size(), 109938u);
  EXPECT_EQ(lines.front().substr(0, 15), "1900-01-01\t1201");
  int previousCode = 0;
  int newYears = 0;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), 9u) << line;
    // A day-1 code must follow a month that ended on day 29 or 30. Otherwise the code steps by one
    // away from zero, keeping its sign: 1123 to 1124, and -1101 to -1102. previousCode 0 skips the
    // check on the first row.
    const int code = std::stoi(fields[1]);
    const int day = std::abs(code) % 100;
    if (previousCode != 0) {
      if (day == 1) {
        ASSERT_GE(std::abs(previousCode) % 100, 29) << line;
      } else {
        ASSERT_EQ(code, previousCode + (code < 0 ? -1 : 1)) << line;
      }
    }
    // Code 101 is the first day of the first month, and field 5 must carry its festival name.
    if (code == 101) {
      ++newYears;
      EXPECT_EQ(fields[5], "春节") << line;
    }
    // Fields 7 and 8 hold the animal and the sign, which every day has.
    EXPECT_FALSE(fields[7].empty() || fields[8].empty()) << line;
    previousCode = code;
  }
  EXPECT_EQ(newYears, 301);  // one lunar New Year in every Gregorian year
}

}  // namespace
}  // namespace qorvane::cli::testing
