#include "ics/LunarAnniversary.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYearMonths.h"

namespace qorvane {

namespace {

using namespace std::chrono;

std::vector<LunarMonthSpan>::const_iterator FindMonth(const LunarYearMonths& year, int month, bool leap) {
  return std::find_if(year.months.begin(), year.months.end(),
                      [&](const LunarMonthSpan& span) { return span.month == month && span.leap == leap; });
}

}  // namespace

std::optional<LunarDate> LunarDateOf(year_month_day date) {
  const int code = GregorianToLunar(date);
  if (code == 0) return std::nullopt;
  const int magnitude = std::abs(code);
  return LunarDate{magnitude / 100, magnitude % 100, code < 0};
}

std::optional<AnniversaryDay> AnniversaryInLunarYear(LunarDate date, int lunarYear) {
  if (!date.Valid()) return std::nullopt;
  const LunarYearMonths year = MonthsOfLunarYear(lunarYear);
  AnniversaryDay result{lunarYear, {}, false, false};

  auto month = FindMonth(year, date.month, date.leap);
  if (month == year.months.end() && date.leap) {
    // A leap month directly follows its ordinary month, so the year lacks it
    // only when what follows the ordinary month is known.
    const auto ordinary = FindMonth(year, date.month, false);
    const bool followerKnown =
        ordinary != year.months.end() && (ordinary + 1 != year.months.end() || year.reachesYearEnd);
    if (!followerKnown) return std::nullopt;
    month = ordinary;
    result.leapMonthMissing = true;
  }
  if (month == year.months.end()) return std::nullopt;

  int day = date.day;
  if (day == 30) {
    if (month->length == 0) return std::nullopt;  // the calendar ends inside the month
    if (month->length == 29) {
      day = 29;
      result.thirtiethMissing = true;
    }
  }
  result.day = year_month_day{month->firstDay + days{day - 1}};
  // A month at either end of the calendar may reach beyond it.
  if (GregorianToLunar(result.day) == 0) return std::nullopt;
  return result;
}

std::vector<AnniversaryDay> AnniversaryDays(LunarDate date, YearSpan years) {
  std::vector<AnniversaryDay> found;
  // The lunar year before the first reaches into its January and February.
  for (int lunarYear = years.first - 1; lunarYear <= years.last; ++lunarYear) {
    const std::optional<AnniversaryDay> day = AnniversaryInLunarYear(date, lunarYear);
    if (day && years.Contains(static_cast<int>(day->day.year()))) found.push_back(*day);
  }
  return found;
}

}  // namespace qorvane
