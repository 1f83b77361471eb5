// qorvane-cli ics as a script uses it: the events it writes, its years, its
// file output and its failures.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calendar/LunarYearTable.h"
#include "calendar/SolarTermTable.h"
#include "cli/tests/CliRun.h"
#include "content/tests/TestDatabase.h"

namespace qorvane::cli::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The values of the properties named `name` ("DTSTART;VALUE=DATE", "UID"), in order.
std::vector<std::string> Values(const std::string& ics, const std::string& name) {
  // The pattern wants the name right after a CRLF, so it matches only a property at the start of a
  // line ("SUMMARY" never matches inside "X-WR-CALNAME"), and the capture stops at the next CR:
  // "\r\nUID:abc\r\n" gives "abc". The name goes into the regex as written; ";" and "=" have no
  // special meaning there.
  std::vector<std::string> values;
  const std::regex line("\r\n" + name + ":([^\r]*)");
  for (auto match = std::sregex_iterator(ics.begin(), ics.end(), line); match != std::sregex_iterator(); ++match) {
    values.push_back((*match)[1]);
  }
  return values;
}

// Binary mode keeps the CRLF line ends as written; a file that cannot be opened gives "".
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

int ThisYear() {
  // The day comes from system_clock, so it is the UTC date, which near the new year can differ
  // from the local one.
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day{today}.year());
}

// The birthday's solar date is expected to fix one lunar month and day, with one event on that
// lunar date's solar day in each asked year: five events for 2026-2030, in year order.
TEST(IcsCommand, ABirthdayOnEveryYearsDayOfItsLunarDate) {
  const CliResult result = RunCli({"ics", "birthday", "1990-10-03", "--from", "2026", "--to", "2030"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_THAT(result.out, StartsWith("BEGIN:VCALENDAR\r\n"));
  // 1990-10-03 is 八月十五; so are these days.
  EXPECT_THAT(Values(result.out, "DTSTART;VALUE=DATE"),
              ElementsAre("20260925", "20270915", "20281003", "20290922", "20300912"));
  // Every event and the calendar's name carry the same summary, which names the lunar date.
  EXPECT_THAT(Values(result.out, "SUMMARY"), ::testing::Each(std::string("农历生日（八月十五）")));
  EXPECT_THAT(Values(result.out, "X-WR-CALNAME"), ElementsAre("农历生日（八月十五）"));
}

TEST(IcsCommand, ALunarDateGivenDirectlyWithItsTitleAndReminder) {
  const CliResult result =
      RunCli({"ics", "lunar", "4", "30", "--leap", "--from=2020", "--to=2021", "--title", "纪念", "--remind", "before"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(Values(result.out, "DTSTART;VALUE=DATE"), ElementsAre("20200620", "20210609"));
  EXPECT_THAT(Values(result.out, "SUMMARY"), ElementsAre("纪念", "纪念"));
  // As iCalendar durations from the all-day event's start, "before" puts the alarm 15 hours before
  // it, at 09:00 of the day before.
  EXPECT_THAT(Values(result.out, "TRIGGER"), ElementsAre("-PT15H", "-PT15H"));
  // Without --title the summary names the anniversary with its lunar date.
  EXPECT_EQ(Values(RunCli({"ics", "lunar", "4", "30", "--from=2020", "--to=2020"}).out, "SUMMARY").at(0),
            "农历纪念日（四月三十）");
  // "day" puts the alarm 9 hours after the event's start, at 09:00 of the day itself.
  EXPECT_THAT(Values(RunCli({"ics", "lunar", "8", "15", "--from=2026", "--to=2026", "--remind=day"}).out, "TRIGGER"),
              ElementsAre("PT9H"));
}

TEST(IcsCommand, FestivalsAndTermsOfTheYearsAsked) {
  // ElementsAre checks order too, so the festivals whose days fall in 2008 must come in that
  // order.
  const CliResult festivals = RunCli({"ics", "festivals", "--from", "2008", "--to", "2008"});
  ASSERT_EQ(festivals.status, 0) << festivals.err;
  EXPECT_THAT(Values(festivals.out, "SUMMARY"),
              ElementsAre("腊八节", "除夕", "春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节"));
  const CliResult terms = RunCli({"ics", "terms", "--from", "2008", "--to", "2009"});
  ASSERT_EQ(terms.status, 0) << terms.err;
  // Two years of 24 solar terms each give 48 events.
  EXPECT_EQ(Values(terms.out, "SUMMARY").size(), 48u);
  EXPECT_EQ(Values(terms.out, "DTSTART;VALUE=DATE").at(2), "20080204");  // 立春
}

// Left out, the years are this year through this year + 30, within the
// calendar's years.
TEST(IcsCommand, YearsDefaultToThisYearAndThirtyMore) {
  // The expected years: this year and 30 more, each clamped into the solar-term table's years; in
  // 2026 that is 2026 through 2056 unless the table ends earlier.
  const int first = std::clamp(ThisYear(), SolarTermFirstYear, SolarTermLastYear);
  const int last = std::clamp(ThisYear() + 30, SolarTermFirstYear, SolarTermLastYear);
  const std::vector<std::string> starts = Values(RunCli({"ics", "terms"}).out, "DTSTART;VALUE=DATE");
  // Every year gives 24 events, so the count fixes how many years were written, and the first and
  // last DTSTART fix which.
  ASSERT_EQ(starts.size(), static_cast<std::size_t>(24 * (last - first + 1)));
  EXPECT_EQ(starts.front().substr(0, 4), std::to_string(first));
  EXPECT_EQ(starts.back().substr(0, 4), std::to_string(last));
}

// Made twice, an export names the same events; each year's event has its own UID.
TEST(IcsCommand, UidsAreTheSameInTwoRunsAndDifferBetweenYears) {
  const std::vector<std::string> args = {"ics", "birthday", "1990-10-03", "--from", "2026", "--to", "2030"};
  const std::vector<std::string> first = Values(RunCli(args).out, "UID");
  ASSERT_EQ(first.size(), 5u);
  // Equal UIDs in two runs show that they rest on neither the time nor chance.
  EXPECT_EQ(Values(RunCli(args).out, "UID"), first);
  // Five distinct UIDs among five events: no two years share one.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 5u);
}

TEST(IcsCommand, WritesAFileInsteadOfStandardOutput) {
  qorvane::testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "生日.ics";
  // An older file with its own content and mode 0640 (owner read and write, group read), so that a
  // file put in its place with other permissions, or with the old text left in it, shows below.
  std::ofstream(file) << "an older export";
  ::chmod(file.c_str(), 0640);
  // Three spellings of the output option: its value as the next argument, in --output=, and
  // attached to -o.
  for (const std::vector<std::string>& output : {std::vector<std::string>{"-o", file.string()},
                                                std::vector<std::string>{"--output=" + file.string()},
                                                std::vector<std::string>{"-o" + file.string()}}) {
    std::vector<std::string> args = {"ics", "birthday", "1990-10-03", "--from", "2026", "--to", "2030"};
    args.insert(args.end(), output.begin(), output.end());
    const CliResult result = RunCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    // With a file given, nothing goes to standard output.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const std::string written = ReadFile(file);
    EXPECT_THAT(written, StartsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_THAT(written, ::testing::EndsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(Values(written, "DTSTART;VALUE=DATE").size(), 5u);
  }
  // Only the permission bits are compared, after all three runs have replaced the file.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read)
      << "the replaced file keeps its permissions";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file is left";
}

// A file that cannot be written ends with status 1 and says why; whatever
// was at the path stays, and no temporary file is left behind.
TEST(IcsCommand, AFileThatCannotBeWrittenFailsAndLeavesThePathAsItWas) {
  qorvane::testing::TempDir dir;
  // A directory at the output path, with a file inside whose content must survive the failed
  // write.
  const std::filesystem::path folder = dir.path() / "a folder";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "inside") << "kept";
  // Each path with the reason that the C library gives for its error.
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {(dir.path() / "missing" / "x.ics").string(), "No such file or directory"},
      {folder.string(), "Is a directory"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli({"ics", "festivals", "--from", "2026", "--to", "2026", "-o", c.path});
    EXPECT_EQ(result.status, 1) << c.path;
    EXPECT_EQ(result.out, "");
    // The whole message: the command, the quoted path, then the system's reason.
    EXPECT_EQ(result.err, "qorvane-cli ics: cannot write '" + c.path + "': " + c.reason + "\n");
  }
  EXPECT_EQ(ReadFile(folder / "inside"), "kept");
  // dir must hold only "a folder": neither failure leaves a partial or temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file is left";
}

// The help must state these rules for a lunar anniversary in a year without its day or its leap
// month; the texts are matched with their line breaks.
TEST(IcsCommand, HelpStatesBothRulesOfLunarAnniversaries) {
  const std::string help = RunCli({"ics", "--help"}).out;
  EXPECT_THAT(help, HasSubstr("A date of a leap month falls, in a year without that leap month, on\n"
                              "the same day of the ordinary month of the same number."));
  EXPECT_THAT(help, HasSubstr("A 30th falls, in a\nyear whose month has only 29 days, on that month's last day"));
  EXPECT_THAT(help, HasSubstr("date of an ordinary month never moves to a leap month."));
}

// The years are checked against the calendar's tables, and the message names
// their range.
TEST(IcsCommand, YearsOutsideTheCalendarAreUsageErrorsThatNameItsYears) {
  // The ranges come from the table constants, so the expected messages follow the tables.
  const std::string lunarRange = std::to_string(LunarTableFirstYear) + "-" + std::to_string(LunarTableLastYear);
  const std::string termRange = std::to_string(SolarTermFirstYear) + "-" + std::to_string(SolarTermLastYear);
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"ics", "festivals", "--from", std::to_string(LunarTableFirstYear - 1)}, "use " + lunarRange},
      {{"ics", "lunar", "8", "15", "--to", std::to_string(LunarTableLastYear + 1)}, "use " + lunarRange},
      {{"ics", "terms", "--to", std::to_string(SolarTermLastYear + 1)}, "use " + termRange},
      {{"ics", "birthday", std::to_string(LunarTableFirstYear - 1) + "-06-01"}, "use a date of " + lunarRange},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    // args.back() labels each case, since every case differs in its last argument.
    EXPECT_EQ(result.status, 2) << c.args.back();
    EXPECT_THAT(result.err, HasSubstr(c.message)) << c.args.back();
    EXPECT_EQ(result.out, "");
  }
  // The first and the last year themselves are fine.
  EXPECT_EQ(RunCli({"ics", "festivals", "--from", std::to_string(LunarTableFirstYear), "--to",
                    std::to_string(LunarTableFirstYear)})
                .status,
            0);
  EXPECT_EQ(RunCli({"ics", "terms", "--from", std::to_string(SolarTermLastYear)}).status, 0);
}

}  // namespace
}  // namespace qorvane::cli::testing
