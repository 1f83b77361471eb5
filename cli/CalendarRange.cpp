/*
 * Checks that a date lies in the years the calendar's tables cover, and turns a date outside them
 * into a UsageError that names the range; both functions share one year test.
 */
#include "cli/CalendarRange.h"

#include <string>

#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

// Only the year is compared, so every day of the first and the last year is covered, which is why
// the messages can print the range as -01-01 to -12-31.
bool Covered(std::chrono::year_month_day date) {
  const int year = static_cast<int>(date.year());
  return year >= kCalendarFirstYear && year <= kCalendarLastYear;
}

}  // namespace

void ExpectInCalendarRange(std::chrono::year_month_day date, std::string_view text, const char* what) {
  if (Covered(date)) return;
  throw UsageError(Format(Translate("%s '%s' is outside the calendar, which covers %d-01-01 to %d-12-31"),
                          Translate(what), std::string(text).c_str(), kCalendarFirstYear, kCalendarLastYear));
}

std::chrono::year_month_day TodayInCalendar(std::chrono::year_month_day today) {
  if (Covered(today)) return today;
  throw UsageError(Format(Translate("today is outside the calendar, which covers %d-01-01 to %d-12-31; give a date"),
                          kCalendarFirstYear, kCalendarLastYear));
}

}  // namespace qorvane::cli
