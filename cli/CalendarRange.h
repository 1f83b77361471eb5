#pragma once
#include <chrono>
#include <string_view>

#include "calendar/LunarYearTable.h"

namespace qorvane::cli {

// The years the calendar's tables cover; the calendar commands take no date
// outside them.
inline constexpr int kCalendarFirstYear = LunarTableFirstYear;
inline constexpr int kCalendarLastYear = LunarTableLastYear;

// Throws UsageError naming the range unless `date` lies in it; `what` names
// the argument ("date", "FROM date").
void ExpectInCalendarRange(std::chrono::year_month_day date, std::string_view text, std::string_view what);

}  // namespace qorvane::cli
