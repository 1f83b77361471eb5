#pragma once

namespace chinese_calendar {

// TT - UT in seconds for a decimal year of 1899-2202, by the polynomials of
// Espenak and Meeus (Five Millennium Canon of Solar Eclipses, 2006). From
// about 2030 they are an extrapolation, and past 2100 a rough one: the Earth's
// rotation cannot be predicted that far, so an instant there may be off by a
// few minutes, and a day near midnight with it.
double DeltaTSeconds(double decimalYear);

}  // namespace chinese_calendar
