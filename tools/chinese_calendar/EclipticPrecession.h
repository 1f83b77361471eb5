#pragma once

namespace chinese_calendar {

// Ecliptic longitude in degrees referred to the mean ecliptic and equinox of
// J2000, carried to the mean ecliptic and equinox of the date jde (TT).
double PrecessedFromJ2000(double lambda0, double beta0, double jde);

// The angle in degrees brought into 0-360.
double Normalized(double degrees);

}  // namespace chinese_calendar
