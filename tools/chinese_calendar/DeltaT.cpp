/*
 * Gives TT minus UT in seconds for a decimal year by picking, from the year, one of nine
 * polynomial pieces, each in t counted from its own base year.
 */
#include "DeltaT.h"

#include <stdexcept>

namespace chinese_calendar {

double DeltaTSeconds(double y) {
    // Any year outside 1860 up to but not including 2300 throws instead of returning a value.
    if (y < 1860.0 || y >= 2300.0) throw std::out_of_range("no Delta T model for this year");
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * t * t * t * t +
               t * t * t * t * t / 233174.0;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        // At y = 2000, t is 0 and the result is 63.86 seconds.
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820.0) / 100.0;
    // The last term shrinks to zero at 2150, so this piece meets the plain parabola there; at
    // 2100, u is 2.8 and the value is -20 + 250.88 - 28.14 = 202.74 seconds.
    if (y < 2150.0) return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
    return -20.0 + 32.0 * u * u;
}

}  // namespace chinese_calendar
