// The days a lunar anniversary falls on, by its two rules: checked against
// days picked from the engine one by one over the whole calendar, and by hand
// for dates a reader can look up in a printed almanac.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "calendar/LunarCalendar.h"
#include "calendar/tests/DateText.h"
#include "ics/LunarAnniversary.h"

namespace qorvane {

std::ostream& operator<<(std::ostream& out, const LunarDate& date) {
  return out << (date.leap ? "leap " : "") << date.month << "/" << date.day;
}

namespace {

using namespace std::chrono;

int CodeAt(sys_days day) { return GregorianToLunar(year_month_day{day}); }
int DayOf(int code) { return std::abs(code) % 100; }

// Independent of the month walk: every day of `years` that the engine dates is
// asked whether the rules put `date` on it, from that day's code and the codes
// of the days around it.
std::vector<year_month_day> DaysPickedByTheRules(LunarDate date, YearSpan years) {
  std::vector<year_month_day> picked;
  const sys_days last{year{years.last} / December / 31};
  for (sys_days day{year{years.first} / January / 1}; day <= last; day += days{1}) {
    const int code = CodeAt(day);
    if (code == 0 || std::abs(code) / 100 != date.month) continue;
    const bool leapMonth = code < 0;
    if (leapMonth && !date.leap) continue;  // an ordinary month's date never moves into a leap month
    if (!leapMonth && date.leap) {
      // The ordinary month stands in only when no leap month follows it.
      sys_days nextMonth = day + days{1};
      while (CodeAt(nextMonth) != 0 && DayOf(CodeAt(nextMonth)) != 1) nextMonth += days{1};
      const int next = CodeAt(nextMonth);
      if (next == 0 || next == -(date.month * 100 + 1)) continue;
    }
    const bool lastDayOf29 = DayOf(code) == 29 && CodeAt(day + days{1}) != 0 && DayOf(CodeAt(day + days{1})) == 1;
    if (DayOf(code) == date.day || (date.day == 30 && lastDayOf29)) picked.push_back(year_month_day{day});
  }
  return picked;
}

std::vector<year_month_day> DaysOf(const std::vector<AnniversaryDay>& found) {
  std::vector<year_month_day> result;
  for (const AnniversaryDay& day : found) result.push_back(day.day);
  return result;
}

std::vector<std::string> Texts(const std::vector<year_month_day>& dates) {
  std::vector<std::string> texts;
  for (const year_month_day date : dates) texts.push_back(DateText(date));
  return texts;
}

class EveryYearOfTheCalendar : public ::testing::TestWithParam<LunarDate> {};

TEST_P(EveryYearOfTheCalendar, FallsOnTheDaysTheRulesPick) {
  const LunarDate date = GetParam();
  const YearSpan all = LunarExportYears();
  const std::vector<year_month_day> expected = DaysPickedByTheRules(date, all);
  EXPECT_EQ(Texts(DaysOf(AnniversaryDays(date, all))), Texts(expected));
  // The first and the last year alone, where the walk meets the ends of the
  // tables (the lunar year before the first reaches into its January).
  for (const int year : {all.first, all.last}) {
    EXPECT_EQ(Texts(DaysOf(AnniversaryDays(date, {year, year}))), Texts(DaysPickedByTheRules(date, {year, year})))
        << year;
  }
}

INSTANTIATE_TEST_SUITE_P(Dates, EveryYearOfTheCalendar,
                         ::testing::Values(LunarDate{8, 15, false},  // an ordinary date
                                           LunarDate{1, 1, false},   // New Year
                                           LunarDate{12, 8, false},  // in January or December
                                           LunarDate{12, 30, false}, LunarDate{1, 30, false},
                                           LunarDate{5, 1, true},    // a leap month's date
                                           LunarDate{4, 30, true},   // both rules at once
                                           LunarDate{6, 30, true}, LunarDate{11, 15, true}, LunarDate{12, 20, true}));

struct RuleCase {
  const char* what;
  LunarDate date;
  YearSpan years;
  std::vector<const char*> days;
  std::vector<int> codes;  // what the engine says of each day
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.what; }

class RuleCaseTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleCaseTest, LandsOnTheseDays) {
  const RuleCase& c = GetParam();
  const std::vector<AnniversaryDay> found = AnniversaryDays(c.date, c.years);
  ASSERT_EQ(Texts(DaysOf(found)), std::vector<std::string>(c.days.begin(), c.days.end()));
  for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(GregorianToLunar(found[i].day), c.codes[i]) << c.days[i];
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, RuleCaseTest,
    ::testing::Values(
        RuleCase{"八月十五, born 1990-10-03",
                 {8, 15, false},
                 {2026, 2030},
                 {"2026-09-25", "2027-09-15", "2028-10-03", "2029-09-22", "2030-09-12"},
                 {815, 815, 815, 815, 815}},
        RuleCase{"闰五月初一: 五月 where no 闰五", {5, 1, true}, {2027, 2029}, {"2027-06-05", "2028-06-23", "2029-06-12"},
                 {501, -501, 501}},
        RuleCase{"五月初一 stays in 五月 in a year with 闰五", {5, 1, false}, {2028, 2028}, {"2028-05-24"}, {501}},
        RuleCase{"八月三十: 廿九 where 八月 is short",
                 {8, 30, false},
                 {2024, 2029},
                 {"2024-10-02", "2025-10-20", "2026-10-09", "2027-09-29", "2028-10-17", "2029-10-07"},
                 {830, 829, 829, 829, 829, 830}},
        RuleCase{"闰四月三十: short 闰四 in 2020, 四月 of 29 days in 2021",
                 {4, 30, true},
                 {2020, 2021},
                 {"2020-06-20", "2021-06-09"},
                 {-429, 429}},
        RuleCase{"闰六月三十 where 闰六 has 30 days", {6, 30, true}, {2017, 2017}, {"2017-08-21"}, {-630}},
        RuleCase{"腊月初八 twice in 2022", {12, 8, false}, {2022, 2022}, {"2022-01-10", "2022-12-30"}, {1208, 1208}},
        RuleCase{"empty years", {8, 15, false}, {2030, 2029}, {}, {}},
        RuleCase{"years outside the calendar", {8, 15, false}, {1800, 1850}, {}, {}},
        RuleCase{"an invalid date", {13, 1, false}, {2026, 2030}, {}, {}}));

TEST(AnniversaryInLunarYear, SaysWhichRuleMovedTheDay) {
  const struct {
    LunarDate date;
    int lunarYear;
    bool leapMonthMissing;
    bool thirtiethMissing;
  } cases[] = {
      {{4, 30, true}, 2020, false, true},  // 闰四 has 29 days
      {{4, 30, true}, 2021, true, true},   // no 闰四, and 四月 has 29 days
      {{5, 1, true}, 2027, true, false},
      {{5, 1, true}, 2028, false, false},
      {{8, 30, false}, 2025, false, true},
  };
  for (const auto& c : cases) {
    const std::optional<AnniversaryDay> day = AnniversaryInLunarYear(c.date, c.lunarYear);
    ASSERT_TRUE(day.has_value()) << c.date << " in " << c.lunarYear;
    EXPECT_EQ(day->lunarYear, c.lunarYear);
    EXPECT_EQ(day->leapMonthMissing, c.leapMonthMissing) << c.date << " in " << c.lunarYear;
    EXPECT_EQ(day->thirtiethMissing, c.thirtiethMissing) << c.date << " in " << c.lunarYear;
  }
}

TEST(LunarDateOf, ReadsTheEnginesCode) {
  EXPECT_EQ(LunarDateOf(1990y / 10 / 3), (LunarDate{8, 15, false}));
  EXPECT_EQ(LunarDateOf(2009y / 6 / 23), (LunarDate{5, 1, true}));
  EXPECT_EQ(LunarDateOf(year{LunarExportYears().last + 1} / 1 / 1), std::nullopt);
}

}  // namespace
}  // namespace qorvane
