#pragma once
#include <array>
#include <chrono>
#include <vector>

#include "LunarMonths.h"
#include "Moments.h"

namespace chinese_calendar {

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2200;

// Everything the tables are made of: the numbered lunar months that cover
// FirstYear-LastYear with room on both sides, and the 24 solar terms of each
// year, term i of year Y at terms[Y - FirstYear][i].
struct CalendarData {
    std::vector<LunarMonth> months;
    std::vector<Moment> newMoons;  // the new moon of each month, index for index
    std::chrono::sys_days end;     // the first day after the last month
    std::vector<std::array<Moment, 24>> terms;
};

CalendarData ComputeCalendar();

// The month that holds `day`, as an index into data.months.
std::size_t MonthIndexOf(const CalendarData& data, std::chrono::sys_days day);
// The length in days of month k (it ends where month k + 1 begins).
int MonthLength(const CalendarData& data, std::size_t k);

}  // namespace chinese_calendar
