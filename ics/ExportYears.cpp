/*
 * Works out which Gregorian years an export may cover from the first and last years of the lunar
 * and solar-term tables. It also clamps or cuts spans, and an empty span (first > last) results
 * when two spans do not overlap.
 */
#include "ics/ExportYears.h"

#include <algorithm>

#include "calendar/LunarYearTable.h"
#include "calendar/SolarTermTable.h"

namespace qorvane {

YearSpan LunarExportYears() { return {LunarTableFirstYear, LunarTableLastYear}; }

YearSpan SolarTermExportYears() { return {SolarTermFirstYear, SolarTermLastYear}; }

YearSpan FestivalAndTermExportYears() { return Intersection(LunarExportYears(), SolarTermExportYears()); }

YearSpan DefaultExportYears(int thisYear, YearSpan range) {
  // Each end is clamped on its own. With range {1900, 2100} and 2026 this gives {2026, 2056},
  // while a year past range.last gives the one-year span {last, last}.
  return {std::clamp(thisYear, range.first, range.last), std::clamp(thisYear + kDefaultYearsAhead, range.first, range.last)};
}

YearSpan Intersection(YearSpan years, YearSpan range) {
  return {std::max(years.first, range.first), std::min(years.last, range.last)};
}

}  // namespace qorvane
