#pragma once

namespace chinese_calendar {

// The Moon's apparent geocentric ecliptic longitude of date, in degrees 0-360,
// at the Julian Ephemeris Day jde (Terrestrial Time).
double ApparentLunarLongitude(double jde);

}  // namespace chinese_calendar
