#pragma once
#include <chrono>
#include <optional>
#include <vector>

namespace qorvane {

// One month of a lunar year, as the engine dates it.
struct LunarMonthSpan {
    int month = 0;  // 1-12
    bool leap = false;
    std::chrono::sys_days firstDay{};  // may lie before the calendar's first day
    // 29 or 30; 0 when the calendar's years end before its thirtieth day would,
    // so that its length cannot be told.
    int length = 0;
};

// The months of lunar year `lunarYear` (the year whose 正月初一 falls in the
// Gregorian year of that number), in order, as far as the calendar's years
// reach: a month is listed when one of its days lies in them.
struct LunarYearMonths {
    std::vector<LunarMonthSpan> months;
    // The months run on to the next year's 正月初一 inside the calendar's
    // years, so no month is missing at the end: a leap month that is not
    // listed does not exist. (At the start nothing is missing that could
    // matter: a month left out there lies wholly before the first day.)
    bool reachesYearEnd = false;
};

// Found by walking the engine month by month from a day known to lie in that
// lunar year (20 February, which 正月初一 never follows, or 1 January of the
// next year, which it never precedes): a month starts where the engine says
// 初一, and lasts up to the day before the next 初一. Empty when no day of
// the year lies in the calendar's years.
LunarYearMonths MonthsOfLunarYear(int lunarYear);

// The lunar year a day belongs to: its Gregorian year, or the year before
// for a day of 冬月 or 腊月 ahead of 正月初一. Nothing outside the calendar.
std::optional<int> LunarYearOf(std::chrono::year_month_day date);

}  // namespace qorvane
