#include "ics/LunarFestivalDays.h"

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarYearMonths.h"

namespace qorvane {

using namespace std::chrono;

// Asked of every day rather than worked out from the festivals' rules, so
// that the export and the calendar cannot disagree: over the default 31 years
// that is some 11,000 days of the engine's lookups, well under the time a
// file takes to write.
std::vector<LunarFestivalDay> LunarFestivalDays(YearSpan years) {
  std::vector<LunarFestivalDay> found;
  const YearSpan known = Intersection(years, LunarExportYears());
  if (known.Empty()) return found;
  const sys_days last{year{known.last} / December / 31};
  for (sys_days date{year{known.first} / January / 1}; date <= last; date += days{1}) {
    const year_month_day day{date};
    std::string name = LunarFestival(day);
    if (name.empty()) continue;
    found.push_back({std::move(name), day, LunarYearOf(day).value_or(0)});
  }
  return found;
}

}  // namespace qorvane
