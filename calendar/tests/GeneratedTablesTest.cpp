// The tables of 1900-2200 come from tools/chinese_calendar. Where the program
// had tables before (1901-2050), the generated ones must tell the same
// calendar; everywhere, the calendar must keep the rules it is made by.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/LunarYearTable.h"
#include "calendar/SolarTermTable.h"
#include "calendar/tests/DateText.h"
#include "calendar/tests/TablesOf1901To2050.h"

namespace qorvane {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay{year{LunarTableFirstYear} / January / 1};
constexpr sys_days kLastDay{year{LunarTableLastYear} / December / 31};

TEST(GeneratedTables, CoverNineteenHundredToTwentyTwoHundred) {
    EXPECT_EQ(LunarTableFirstYear, 1900);
    EXPECT_EQ(LunarTableLastYear, 2200);
    EXPECT_EQ(SolarTermFirstYear, 1900);
    EXPECT_EQ(SolarTermLastYear, 2200);
}

TEST(GeneratedTables, SolarTermDaysOf1901To2050AreThoseTheProgramHad) {
    for (std::size_t i = 0; i < SolarTermDaysOf1901To2050.size(); ++i) {
        EXPECT_EQ(SolarTermTable[12 * (1901 - SolarTermFirstYear) + i], SolarTermDaysOf1901To2050[i])
            << 1901 + i / 12 << "-" << i % 12 + 1;
    }
}

// The index of the month of an entry's window that holds 31 December: the
// engine reads no month after it.
int LastMonthRead(std::uint32_t entry, int year) {
    const int dayOfNewYear = static_cast<int>((entry >> 24) & 0x7F);
    const auto length = [&](int k) { return (entry >> (8 + 15 - k)) & 1u ? 30 : 29; };
    const int lastDay = std::chrono::year{year}.is_leap() ? 365 : 364;
    int k = 0;
    for (int before = length(0) - dayOfNewYear; lastDay > before; before += length(++k)) {
    }
    return k;
}

// Every bit the engine reads agrees. Two entries differ in a bit it never
// reads, the length of a month of the next year: the old 1915 entry gave
// 腊月 of 1915 thirty days, against the New Year of 3 February 1916 that its
// own 1916 entry has, and the old 2050 entry gave 正月 of 2051 29 days, where
// the new moons of 11 February and 13 March 2051 make 30.
TEST(GeneratedTables, LunarYearsOf1901To2050TellTheSameCalendar) {
    std::vector<int> yearsWithOtherUnreadBits;
    for (int year = 1901; year <= 2050; ++year) {
        const std::uint32_t before = LunarYearsOf1901To2050[year - 1901];
        const std::uint32_t now = LunarYearTable[year - LunarTableFirstYear];
        EXPECT_EQ(before >> 24, now >> 24) << year;
        EXPECT_EQ(before & 0xFF, now & 0xFF) << year;
        const int last = LastMonthRead(before, year);
        for (int k = 0; k <= last; ++k) {
            const unsigned bit = 1u << (8 + 15 - k);
            EXPECT_EQ(before & bit, now & bit) << year << ", month " << k << " of the window";
        }
        if (before != now) yearsWithOtherUnreadBits.push_back(year);
    }
    EXPECT_EQ(yearsWithOtherUnreadBits, (std::vector<int>{1915, 2050}));
}

// The month a principal term (中气) names: 大寒 the 12th, 雨水 the 1st, …
// 冬至 the 11th. The principal terms are the second term of each Gregorian
// month, the even indexes.
int MonthOfPrincipalTerm(int termIndex) { return (termIndex / 2 + 10) % 12 + 1; }

// A leap month is one without a principal term. Each principal term lies in
// the month of its number, except where a month holds two: then the next
// term falls a month early, until a month without one (the first after the
// winter solstice's month, which may be the leap month) puts the order right.
TEST(GeneratedTables, PrincipalTermsLieInTheMonthsTheyName) {
    std::vector<std::string> outOfPlace;
    for (sys_days day = kFirstDay; day <= kLastDay; day += days{1}) {
        const year_month_day date{day};
        const int term = SolarTermIndex(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                                        static_cast<int>(unsigned(date.day())));
        if (term == 0 || term % 2 != 0) continue;
        const int code = GregorianToLunar(date);
        EXPECT_GT(code, 0) << DateText(date) << " is a principal term in a leap month";
        if (code / 100 != MonthOfPrincipalTerm(term)) outOfPlace.push_back(DateText(date) + " " + SolarTermName(date));
    }
    EXPECT_EQ(outOfPlace, (std::vector<std::string>{
                              "1985-01-20 大寒", "1985-02-19 雨水",                     // 冬月 1984 holds two
                              "2033-09-23 秋分", "2033-10-23 霜降", "2033-11-22 小雪",  // 八月 2033 holds none
                              "2034-02-18 雨水",                                        // its 腊月 holds two
                              "2053-01-19 大寒", "2053-02-18 雨水",                     // 冬月 2052 holds two
                              "2128-11-22 小雪", "2129-02-18 雨水",                     // 十月 2128 none, 腊月 two
                              "2148-02-19 雨水",                                        // 腊月 2147 holds two
                              "2167-01-20 大寒", "2167-02-19 雨水",                     // 冬月 2166 holds two
                              "2185-10-23 霜降", "2185-11-22 小雪",                     // 九月 2185 holds none
                          }));
}

TEST(GeneratedTables, LeapEleventhMonthsRunOverTheTurnOfTheYear) {
    struct Case {
        year_month_day date;
        int code;
    };
    const Case cases[] = {
        // 2033: the leap month that the widely copied tables put after 七月
        {2033y / 12 / 22, -1101}, {2034y / 1 / 19, -1129}, {2034y / 1 / 20, 1201}, {2034y / 2 / 19, 101},
        // 2128 and 2147: 1 January lies in the regular 冬月 before a year whose
        // leap month is 冬月 again; that earlier 冬月 is followed by 腊月
        {2128y / 1 / 1, 1129}, {2128y / 1 / 2, 1201}, {2128y / 12 / 22, -1101}, {2129y / 1 / 1, -1111},
        {2147y / 1 / 1, 1129}, {2147y / 1 / 2, 1201}, {2147y / 12 / 23, -1101}, {2148y / 1 / 1, -1110},
    };
    for (const Case& c : cases) EXPECT_EQ(GregorianToLunar(c.date), c.code) << DateText(c.date);
}

}  // namespace
}  // namespace qorvane
