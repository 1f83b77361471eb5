#include "cli/CalendarRange.h"

#include <string>

#include "cli/UsageError.h"

namespace qorvane::cli {

void ExpectInCalendarRange(std::chrono::year_month_day date, std::string_view text, std::string_view what) {
  const int year = static_cast<int>(date.year());
  if (year >= kCalendarFirstYear && year <= kCalendarLastYear) return;
  throw UsageError(std::string(what) + " '" + std::string(text) + "' is outside the calendar, which covers " +
                   std::to_string(kCalendarFirstYear) + "-01-01 to " + std::to_string(kCalendarLastYear) + "-12-31");
}

}  // namespace qorvane::cli
