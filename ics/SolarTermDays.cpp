#include "ics/SolarTermDays.h"

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermNames.h"

namespace qorvane {

using namespace std::chrono;

namespace {

// The day of term `index` in `year`, found among the days of its month.
std::optional<year_month_day> SolarTermDayOf(int year, int index) {
  // Term 2(M - 1) + 1 and 2(M - 1) + 2 fall in month M.
  const unsigned monthNumber = static_cast<unsigned>((index + 1) / 2);
  const year_month_day_last lastDay{std::chrono::year{year} / month{monthNumber} / std::chrono::last};
  for (unsigned dayNumber = 1; dayNumber <= static_cast<unsigned>(lastDay.day()); ++dayNumber) {
    if (SolarTermIndex(year, static_cast<int>(monthNumber), static_cast<int>(dayNumber)) == index) {
      return std::chrono::year{year} / month{monthNumber} / day{dayNumber};
    }
  }
  return std::nullopt;
}

}  // namespace

// The term's moment, where the engine has one, goes into minuteOfDay: the
// descriptions then give the time as well as the day.
std::optional<SolarTermDay> SolarTermOccurrence(int year, int index) {
  if (index < 1 || index > 24 || !SolarTermExportYears().Contains(year)) return std::nullopt;
  const std::optional<year_month_day> termDay = SolarTermDayOf(year, index);
  if (!termDay) return std::nullopt;
  SolarTermDay term{index, SolarTermNames[static_cast<std::size_t>(index)], *termDay, std::nullopt};
  return term;
}

std::vector<SolarTermDay> SolarTermDays(YearSpan years) {
  std::vector<SolarTermDay> found;
  const YearSpan known = Intersection(years, SolarTermExportYears());
  for (int year = known.first; year <= known.last; ++year) {
    for (int index = 1; index <= 24; ++index) {
      if (std::optional<SolarTermDay> term = SolarTermOccurrence(year, index)) found.push_back(*term);
    }
  }
  return found;
}

int SolarTermLongitude(int index) { return (285 + 15 * (index - 1)) % 360; }

}  // namespace qorvane
