#include "ics/SolarTermDays.h"

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermNames.h"

namespace qorvane {

using namespace std::chrono;

// The term's day and its Beijing time to the minute, as the calendar's
// tables give them; the descriptions tell both.
std::optional<SolarTermDay> SolarTermOccurrence(int year, int index) {
  if (!SolarTermExportYears().Contains(year)) return std::nullopt;
  const std::optional<SolarTermMoment> moment = SolarTermOfYear(year, index);
  if (!moment) return std::nullopt;
  return SolarTermDay{index, SolarTermNames[static_cast<std::size_t>(index)], moment->day, moment->minuteOfDay};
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
