#pragma once
#include <chrono>
#include <string_view>

#include "calendar/LunarYearTable.h"

namespace qorvane::cli {

// The years the calendar's tables cover; the calendar commands take no date
// outside them.
inline constexpr int kCalendarFirstYear = LunarTableFirstYear;
inline constexpr int kCalendarLastYear = LunarTableLastYear;

// Throws UsageError naming the range unless `date` lies in it. `text` is the
// date as it was written, `what` names the argument ("date", "FROM date"),
// a message of the catalogue.
void ExpectInCalendarRange(std::chrono::year_month_day date, std::string_view text, const char* what);

// Today, when the calendar covers it; else UsageError naming the range (a
// clock set far off).
std::chrono::year_month_day TodayInCalendar(std::chrono::year_month_day today);

}  // namespace qorvane::cli
