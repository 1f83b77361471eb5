/*
 * Does the Gregorian date arithmetic for the month grid with std::chrono. The stepping functions
 * clamp their results into kCalendarFirstYear through kCalendarLastYear.
 */
#include "calendar/ui/MonthGrid.h"

#include <algorithm>

namespace qorvane {

using namespace std::chrono;

int MonthLength(int year, unsigned month) {
  // year_month_day_last gives the month's last day, so the leap rule comes from the library.
  const year_month_day_last last{std::chrono::year{year}, month_day_last{std::chrono::month{month}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

year_month_day ClampedDate(int year, unsigned month, unsigned day) {
  const unsigned length = static_cast<unsigned>(MonthLength(year, month));
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{std::min(day, length)};
}

int FirstCellOfMonth(int year, unsigned month) {
  const weekday first{sys_days{std::chrono::year{year} / std::chrono::month{month} / 1}};
  // For example, 2009-02-01 is a Sunday, whose c_encoding is 0, so it lands in cell 1.
  return static_cast<int>(first.c_encoding()) + 1;  // c_encoding: 0 = Sunday
}

year_month_day DayStepped(year_month_day from, int days) {
  const sys_days first{std::chrono::year{kCalendarFirstYear} / January / 1};
  const sys_days last{std::chrono::year{kCalendarLastYear} / December / 31};
  // The sum is clamped, not the input, so a date far outside the range still comes to the nearest
  // end.
  return year_month_day{std::clamp(sys_days{from} + std::chrono::days{days}, first, last)};
}

year_month MonthStepped(int year, unsigned month, int months) {
  // Months counted from January of the first year.
  const int lastIndex = (kCalendarLastYear - kCalendarFirstYear) * 12 + 11;
  // With a first year of 1900, 2008-12 plus 1 gives index 96*12... that is (108*12)+11+1 = 1308,
  // which is year 1900+1308/12 = 2009, month 1308%12+1 = 1.
  const int index = std::clamp((year - kCalendarFirstYear) * 12 + static_cast<int>(month) - 1 + months, 0, lastIndex);
  return std::chrono::year{kCalendarFirstYear + index / 12} / std::chrono::month{static_cast<unsigned>(index % 12 + 1)};
}

int YearStepped(int year, int years) { return std::clamp(year + years, kCalendarFirstYear, kCalendarLastYear); }

}  // namespace qorvane
