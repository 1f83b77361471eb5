/*
 * Tests the solar term table and the functions that read it. Each byte of SolarTermTable holds one
 * Gregorian month's two terms, twelve bytes per year from SolarTermFirstYear: the high nibble
 * counts days before the 15th, the low nibble days after it. SolarTermIndex numbers a day's term 1
 * to 24 through the year, or gives 0; SolarTermName names it; SolarTermOfYear gives a term's day
 * and minute in Beijing time, and SolarTermWithTime writes both.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <chrono>
#include <cstdint>
#include <string>

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermTable.h"
#include "calendar/tests/DateText.h"

namespace qorvane {
namespace {

using namespace std::chrono;

std::array<std::uint8_t, 12> RowOf(int year) {
    std::array<std::uint8_t, 12> row{};
    // January 1901 sits at index 12, one row after the table's first year, 1900.
    for (int m = 0; m < 12; ++m) row[m] = SolarTermTable[(year - SolarTermFirstYear) * 12 + m];
    return row;
}

TEST(SolarTermTable, TellingRows) {
    using Row = std::array<std::uint8_t, 12>;
    // Decoding 0x96 for January 1901: 15 − 9 gives 小寒 on the 6th and 15 + 6 gives 大寒 on the 21st,
    // the days SolarTermIndex finds below.
    EXPECT_EQ(RowOf(1901), (Row{0x96, 0xB4, 0x96, 0xA6, 0x97, 0x97, 0x78, 0x79, 0x79, 0x69, 0x78, 0x77}));
    EXPECT_EQ(RowOf(2008), (Row{0x96, 0xB4, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x87, 0x78, 0x87, 0x86}));
    // September 2050 is 0x88: the Sun reaches 165 degrees (白露) in the evening
    // of 7 September, Beijing time.
    EXPECT_EQ(RowOf(2050), (Row{0xA5, 0xC3, 0xA5, 0xB5, 0xA6, 0xA6, 0x87, 0x88, 0x88, 0x78, 0x87, 0x87}));
}

TEST(SolarTermTable, FirstTermsFallOnDays3To9AndSecondTermsOnDays18To24) {
    for (std::size_t i = 0; i < SolarTermTable.size(); ++i) {
        // Days 3 to 9 and 18 to 24 mean a high nibble of 6 to 12 and a low nibble of 3 to 9.
        const int firstDay = 15 - (SolarTermTable[i] >> 4);
        const int secondDay = 15 + (SolarTermTable[i] & 0x0F);
        EXPECT_TRUE(firstDay >= 3 && firstDay <= 9) << "month " << i;
        EXPECT_TRUE(secondDay >= 18 && secondDay <= 24) << "month " << i;
    }
}

// The Sun takes 14 to 16 days from one term to the next; a byte with a term
// in the wrong place would break the rhythm.
TEST(SolarTermTable, ConsecutiveTermsAre14To16DaysApart) {
    sys_days previous{};
    // first keeps the default previous from being measured; the walk crosses year ends, so the gap
    // from 冬至 to the next 小寒 is checked too.
    bool first = true;
    for (sys_days day = sys_days{1900y / 1 / 1}; day <= sys_days{2200y / 12 / 31}; day += days{1}) {
        const year_month_day date{day};
        if (SolarTermName(date).empty()) continue;
        if (!first) {
            const auto gap = (day - previous).count();
            EXPECT_TRUE(gap >= 14 && gap <= 16) << DateText(date) << " comes " << gap << " days after the last term";
        }
        previous = day;
        first = false;
    }
}

struct TermIndexCase {
    int year, month, day;
    int index;
};

TEST(SolarTermIndex, FindsTheTermsOfTheTableAndNothingElse) {
    // The first term of month m has index 2m − 1 and the second 2m, so 4 February is 3. Days
    // beside a term (5 and 7 January 2008) and days between a month's two terms (14, 15 January)
    // give 0.
    const TermIndexCase cases[] = {
        {2008, 1, 6, 1},   {2008, 1, 21, 2},  {2008, 2, 4, 3},  {2008, 12, 7, 23}, {2008, 12, 21, 24},
        {2008, 1, 7, 0},   {2008, 1, 5, 0},   {2008, 1, 15, 0}, {2008, 1, 14, 0},  {2008, 12, 31, 0},
        {1901, 1, 6, 1},   {2050, 12, 22, 24}, {1900, 1, 6, 1},  {2200, 12, 22, 24}, {2051, 1, 5, 1},
        // outside 1900-2200 there are no terms
        {1899, 12, 22, 0}, {2201, 1, 5, 0},   {2201, 1, 6, 0},
    };
    for (const TermIndexCase& c : cases) {
        EXPECT_EQ(SolarTermIndex(c.year, c.month, c.day), c.index) << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST(SolarTermName, NamesTheTermOfTheDay) {
    EXPECT_EQ(SolarTermName(2008y / 1 / 6), "小寒");
    EXPECT_EQ(SolarTermName(2008y / 12 / 21), "冬至");
    EXPECT_EQ(SolarTermName(2009y / 6 / 21), "夏至");
    // 0x88 in September 2050 puts 白露 on 15 − 8 = 7, so the 8th has no term.
    EXPECT_EQ(SolarTermName(2050y / 9 / 7), "白露");
    EXPECT_EQ(SolarTermName(2050y / 9 / 8), "");
    EXPECT_EQ(SolarTermName(2008y / 1 / 7), "");
    EXPECT_EQ(SolarTermName(2201y / 1 / 5), "");
}

// Dates of terms as published for these years (Beijing time).
TEST(SolarTermName, AgreesWithPublishedDates) {
    struct Published {
        year_month_day date;
        const char* term;
    };
    const Published published[] = {
        {1980y / 3 / 20, "春分"},  {1997y / 12 / 22, "冬至"}, {2000y / 2 / 4, "立春"},   {2000y / 3 / 20, "春分"},
        {2000y / 6 / 21, "夏至"},  {2000y / 12 / 21, "冬至"}, {2012y / 3 / 20, "春分"},  {2012y / 12 / 21, "冬至"},
        {2017y / 2 / 3, "立春"},   {2019y / 3 / 21, "春分"},  {2019y / 6 / 21, "夏至"},  {2019y / 12 / 22, "冬至"},
        {2020y / 2 / 4, "立春"},   {2020y / 3 / 20, "春分"},  {2020y / 6 / 21, "夏至"},  {2020y / 12 / 21, "冬至"},
        {2021y / 2 / 3, "立春"},   {2021y / 12 / 21, "冬至"}, {2022y / 2 / 4, "立春"},   {2022y / 12 / 22, "冬至"},
        {2023y / 4 / 5, "清明"},   {2023y / 12 / 22, "冬至"}, {2024y / 1 / 6, "小寒"},   {2024y / 1 / 20, "大寒"},
        {2024y / 2 / 4, "立春"},   {2024y / 3 / 20, "春分"},  {2024y / 4 / 4, "清明"},   {2024y / 6 / 21, "夏至"},
        {2024y / 8 / 7, "立秋"},   {2024y / 9 / 22, "秋分"},  {2024y / 12 / 21, "冬至"}, {2025y / 2 / 3, "立春"},
        {2025y / 12 / 21, "冬至"},
    };
    for (const Published& p : published) {
        EXPECT_EQ(SolarTermName(p.date), p.term) << DateText(p.date);
    }
}

// Equinoxes and solstices as the almanacs publish them, in UT, here moved to
// Beijing time; the table rounds to the minute, so one minute either way.
TEST(SolarTermOfYear, InstantsAgreeWithPublishedOnesToTheMinute) {
    struct Published {
        int year, index;
        year_month_day day;
        int hour, minute;
    };
    const Published published[] = {
        {2000, 6, 2000y / 3 / 20, 15, 35},   // 07:35 UT
        {2000, 12, 2000y / 6 / 21, 9, 48},   // 01:48 UT
        {2000, 18, 2000y / 9 / 23, 1, 28},   // 22 September 17:28 UT
        {2000, 24, 2000y / 12 / 21, 21, 37}, // 13:37 UT
        {2024, 6, 2024y / 3 / 20, 11, 6},    // 03:06 UT
        {2024, 12, 2024y / 6 / 21, 4, 51},   // 20 June 20:51 UT
        {2024, 18, 2024y / 9 / 22, 20, 44},  // 12:44 UT
        {2024, 24, 2024y / 12 / 21, 17, 21}, // 09:21 UT
        {2026, 24, 2026y / 12 / 22, 4, 50},  // 21 December 20:50 UT
    };
    for (const Published& p : published) {
        const std::optional<SolarTermMoment> term = SolarTermOfYear(p.year, p.index);
        ASSERT_TRUE(term.has_value()) << p.year << " " << p.index;
        EXPECT_EQ(term->day, p.day) << p.year << " " << p.index;
        // Minutes of the Beijing day: 20:51 UT on 20 June 2024 is 04:51 on 21 June, 291 minutes;
        // one minute either way passes.
        EXPECT_NEAR(term->minuteOfDay, p.hour * 60 + p.minute, 1) << p.year << " " << p.index;
    }
}

TEST(SolarTermOfYear, GivesTheTableDayAndNothingOutsideTheTable) {
    for (int year : {1900, 1984, 2033, 2100, 2200}) {
        for (int index = 1; index <= 24; ++index) {
            const std::optional<SolarTermMoment> term = SolarTermOfYear(year, index);
            ASSERT_TRUE(term.has_value());
            // The day SolarTermOfYear gives must carry the same index in the day table, so both
            // sources agree.
            EXPECT_EQ(SolarTermIndex(year, static_cast<int>(unsigned(term->day.month())),
                                     static_cast<int>(unsigned(term->day.day()))),
                      index);
            EXPECT_TRUE(term->minuteOfDay >= 0 && term->minuteOfDay < 24 * 60);
        }
    }
    // A year outside 1900 to 2200 or an index outside 1 to 24 gives no value.
    EXPECT_FALSE(SolarTermOfYear(1899, 24).has_value());
    EXPECT_FALSE(SolarTermOfYear(2201, 1).has_value());
    EXPECT_FALSE(SolarTermOfYear(2026, 0).has_value());
    EXPECT_FALSE(SolarTermOfYear(2026, 25).has_value());
}

TEST(SolarTermWithTime, NamesTheTermAndItsBeijingTime) {
    // Minute 290 of 22 December 2026 is written as the name, a space and 04:50; days with no term
    // give empty text.
    EXPECT_EQ(SolarTermWithTime(2026y / 12 / 22), "冬至 04:50");
    EXPECT_EQ(SolarTermWithTime(2024y / 3 / 20), "春分 11:06");
    EXPECT_EQ(SolarTermWithTime(2026y / 12 / 21), "");
    EXPECT_EQ(SolarTermWithTime(2201y / 1 / 5), "");
}

}  // namespace
}  // namespace qorvane
