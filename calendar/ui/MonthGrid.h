#pragma once
#include <chrono>

#include "calendar/LunarYearTable.h"

namespace qorvane {

// The years the calendar's tables cover; the spinners and the keys keep to them.
inline constexpr int kCalendarFirstYear = LunarTableFirstYear;
inline constexpr int kCalendarLastYear = LunarTableLastYear;

// Days of a Gregorian month; February has 29 in a Gregorian leap year.
int MonthLength(int year, unsigned month);

// (year, month, day) with the day cut back to the month's length, so that a
// day chosen in a longer month still lands on a real date.
std::chrono::year_month_day ClampedDate(int year, unsigned month, unsigned day);

// The grid cell (1-37) of the first day of a month. Weeks start on Sunday, so
// this is the day of the week of the first, 1 = Sunday ... 7 = Saturday, and
// day d of the month lies in cell FirstCellOfMonth + d - 1.
int FirstCellOfMonth(int year, unsigned month);

// The steps of the calendar's keys. Each lands inside those years: a step past
// either end stops at it, and a step from a date outside those years (a
// clock set far off) comes to the nearest end.
// `days` days on from `from` (the arrow keys: a day or a week).
std::chrono::year_month_day DayStepped(std::chrono::year_month_day from, int days);
// `months` months on from (year, month), across the turn of a year.
std::chrono::year_month MonthStepped(int year, unsigned month, int months);
// `years` years on from `year`.
int YearStepped(int year, int years);

}  // namespace qorvane
