#pragma once
#include <array>
#include <cstdint>

#include "calendar/SolarTermTable.h"

namespace qorvane {

// The Beijing time of day of every solar term of 1900-2200, in minutes after
// midnight (0-1439), on the day SolarTermTable gives: term i (0 = 小寒 …
// 23 = 冬至) of year Y at (Y - 1900) * 24 + i. Rounded to the nearest minute,
// but never past 23:59, so that a term keeps its day. Computed with the
// table by tools/chinese_calendar; past 2100 the times rest on an
// extrapolated Delta T and may be off by a few minutes.
extern const std::array<std::uint16_t, (SolarTermLastYear - SolarTermFirstYear + 1) * 24> SolarTermMinutes;

}  // namespace qorvane
