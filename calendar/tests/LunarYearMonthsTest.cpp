// The lunar years as the engine's walk finds them, checked day by day against
// the engine itself over every year of the tables, and at both ends of them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYearMonths.h"
#include "calendar/LunarYearTable.h"
#include "calendar/tests/DateText.h"

namespace qorvane {
namespace {

using namespace std::chrono;

int CodeAt(sys_days day) { return GregorianToLunar(year_month_day{day}); }

int CodeOf(const LunarMonthSpan& span, int day) { return span.leap ? -(span.month * 100 + day) : span.month * 100 + day; }

// Every day of a listed month that the engine dates carries that month and
// its own day number; the day after its last is the next month's 初一.
void ExpectMonthAsTheEngineHasIt(const LunarMonthSpan& span, int lunarYear) {
    const std::string where = std::to_string(lunarYear) + " month " + std::to_string(span.leap ? -span.month : span.month) +
                              " from " + DateText(year_month_day{span.firstDay});
    const int knownDays = span.length == 0 ? 29 : span.length;
    for (int day = 1; day <= knownDays; ++day) {
        const int code = CodeAt(span.firstDay + days{day - 1});
        if (code != 0) {
            EXPECT_EQ(code, CodeOf(span, day)) << where << ", day " << day;
        }
    }
    if (span.length != 0) {
        const int after = CodeAt(span.firstDay + days{span.length});
        if (after != 0) {
            EXPECT_EQ(std::abs(after) % 100, 1) << where << ": the day after its last";
        }
    }
}

TEST(MonthsOfLunarYear, EveryYearInsideTheTablesIsWholeAndAgreesWithTheEngineDayByDay) {
    for (int lunarYear = LunarTableFirstYear; lunarYear < LunarTableLastYear; ++lunarYear) {
        const LunarYearMonths year = MonthsOfLunarYear(lunarYear);
        ASSERT_TRUE(year.reachesYearEnd) << lunarYear;
        ASSERT_TRUE(year.months.size() == 12 || year.months.size() == 13) << lunarYear;
        EXPECT_EQ(year_month_day{year.months.front().firstDay}.year(), std::chrono::year{lunarYear}) << lunarYear;

        int nextRegular = 1;
        int leapMonths = 0;
        int yearLength = 0;
        for (std::size_t i = 0; i < year.months.size(); ++i) {
            const LunarMonthSpan& span = year.months[i];
            if (span.leap) {
                // A leap month follows the ordinary month of its number.
                ++leapMonths;
                ASSERT_GT(i, 0u) << lunarYear;
                EXPECT_EQ(span.month, year.months[i - 1].month) << lunarYear;
                EXPECT_FALSE(year.months[i - 1].leap) << lunarYear;
            } else {
                EXPECT_EQ(span.month, nextRegular++) << lunarYear;
            }
            EXPECT_TRUE(span.length == 29 || span.length == 30) << lunarYear << " month " << span.month;
            if (i + 1 < year.months.size()) {
                EXPECT_EQ(span.firstDay + days{span.length}, year.months[i + 1].firstDay) << lunarYear;
            }
            ExpectMonthAsTheEngineHasIt(span, lunarYear);
            yearLength += span.length;
        }
        EXPECT_EQ(nextRegular, 13) << lunarYear;
        EXPECT_LE(leapMonths, 1) << lunarYear;
        // The next year begins the day after the last month ends.
        EXPECT_EQ(CodeAt(year.months.front().firstDay + days{yearLength}), 101) << lunarYear;
    }
}

TEST(MonthsOfLunarYear, KnownLeapMonths) {
    const struct {
        int lunarYear;
        int leapMonth;
        year_month_day firstDay;
    } cases[] = {
        {2009, 5, 2009y / 6 / 23},   // 闰五
        {2033, 11, 2033y / 12 / 22},  // 闰冬, running into the next Gregorian year
    };
    for (const auto& c : cases) {
        const LunarYearMonths year = MonthsOfLunarYear(c.lunarYear);
        int found = 0;
        for (const LunarMonthSpan& span : year.months) {
            if (!span.leap) continue;
            ++found;
            EXPECT_EQ(span.month, c.leapMonth) << c.lunarYear;
            EXPECT_EQ(year_month_day{span.firstDay}, c.firstDay) << c.lunarYear;
        }
        EXPECT_EQ(found, 1) << c.lunarYear;
    }
}

// The lunar year before the tables' first reaches into their first January:
// the months from the one holding 1 January are listed, the first of them
// beginning before the tables do.
TEST(MonthsOfLunarYear, TheYearBeforeTheTablesGivesTheMonthsThatReachIntoThem) {
    const LunarYearMonths year = MonthsOfLunarYear(LunarTableFirstYear - 1);
    ASSERT_FALSE(year.months.empty());
    EXPECT_TRUE(year.reachesYearEnd);
    const sys_days firstDay{std::chrono::year{LunarTableFirstYear} / January / 1};
    EXPECT_LE(year.months.front().firstDay, firstDay);
    EXPECT_GT(year.months.front().firstDay + days{year.months.front().length}, firstDay);
    for (const LunarMonthSpan& span : year.months) {
        EXPECT_GE(span.month, 11);
        ExpectMonthAsTheEngineHasIt(span, LunarTableFirstYear - 1);
    }
    EXPECT_EQ(CodeAt(year.months.back().firstDay + days{year.months.back().length}), 101);
}

// The tables' last lunar year runs past their last day: its months are listed
// up to the one holding 31 December, which is not known to be the last.
TEST(MonthsOfLunarYear, TheLastYearStopsAtTheTablesLastDay) {
    const LunarYearMonths year = MonthsOfLunarYear(LunarTableLastYear);
    ASSERT_FALSE(year.months.empty());
    EXPECT_FALSE(year.reachesYearEnd);
    EXPECT_EQ(CodeAt(year.months.front().firstDay), 101);
    const LunarMonthSpan& last = year.months.back();
    const sys_days lastDay{std::chrono::year{LunarTableLastYear} / December / 31};
    EXPECT_LE(last.firstDay, lastDay);
    EXPECT_TRUE(last.length == 0 || last.firstDay + days{last.length} > lastDay);
    for (const LunarMonthSpan& span : year.months) ExpectMonthAsTheEngineHasIt(span, LunarTableLastYear);
}

TEST(MonthsOfLunarYear, YearsWithNoDayInTheTablesAreEmpty) {
    for (const int lunarYear : {LunarTableFirstYear - 2, LunarTableLastYear + 1, -5, 0, 9999}) {
        EXPECT_TRUE(MonthsOfLunarYear(lunarYear).months.empty()) << lunarYear;
    }
}

TEST(LunarYearOf, DaysBeforeTheNewYearBelongToTheYearBefore) {
    const struct {
        year_month_day date;
        std::optional<int> lunarYear;
    } cases[] = {
        {2008y / 2 / 6, 2007},   // 除夕
        {2008y / 2 / 7, 2008},   // 春节
        {2008y / 12 / 31, 2008},  // 腊月 in December belongs to its own year
        {2034y / 1 / 5, 2033},   // 闰冬 in January
        {std::chrono::year{LunarTableFirstYear} / 1 / 1, LunarTableFirstYear - 1},
        {std::chrono::year{LunarTableLastYear} / 12 / 31, LunarTableLastYear},
        {std::chrono::year{LunarTableLastYear + 1} / 1 / 1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LunarYearOf(c.date), c.lunarYear) << DateText(c.date);
}

}  // namespace
}  // namespace qorvane
