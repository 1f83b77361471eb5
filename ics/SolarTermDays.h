#pragma once
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "ics/ExportYears.h"

namespace qorvane {

// One solar term of one year.
struct SolarTermDay {
  int index = 0;  // 1-24, 1 = 小寒
  std::string_view name;
  std::chrono::year_month_day day;  // in Beijing time
  // Minutes after midnight, Beijing time, of the moment the Sun reaches the
  // term's longitude, where the engine knows it; the day alone otherwise.
  std::optional<int> minuteOfDay;
};

// Term `index` (1-24) of `year`, as the engine dates it; nothing outside the
// engine's solar-term years or for an index outside 1-24.
std::optional<SolarTermDay> SolarTermOccurrence(int year, int index);

// The 24 terms of every year of `years`, in order.
std::vector<SolarTermDay> SolarTermDays(YearSpan years);

// The Sun's apparent longitude in degrees at term `index`: 小寒 at 285, each
// term 15 further, 春分 at 0.
int SolarTermLongitude(int index);

}  // namespace qorvane
