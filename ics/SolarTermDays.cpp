#include "ics/SolarTermDays.h"

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermNames.h"

namespace qorvane {

using namespace std::chrono;

std::optional<SolarTermDay> SolarTermOccurrence(int year, int index) {
  if (index < 1 || index > 24 || !SolarTermExportYears().Contains(year)) return std::nullopt;
  // Term 2(M - 1) + 1 and 2(M - 1) + 2 fall in month M.
  const unsigned monthNumber = static_cast<unsigned>((index + 1) / 2);
  const year_month_day_last lastDay{std::chrono::year{year} / month{monthNumber} / std::chrono::last};
  for (unsigned dayNumber = 1; dayNumber <= static_cast<unsigned>(lastDay.day()); ++dayNumber) {
    if (SolarTermIndex(year, static_cast<int>(monthNumber), static_cast<int>(dayNumber)) == index) {
      return SolarTermDay{index, SolarTermNames[static_cast<std::size_t>(index)],
                          std::chrono::year{year} / month{monthNumber} / day{dayNumber}, std::nullopt};
    }
  }
  return std::nullopt;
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
