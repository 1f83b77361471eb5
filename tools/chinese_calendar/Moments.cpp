#include "Moments.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ApparentLunarLongitude.h"
#include "ApparentSolarLongitude.h"
#include "DeltaT.h"

namespace chinese_calendar {
namespace {

using namespace std::chrono;

constexpr double UnixEpochJd = 2440587.5;  // 1970-01-01 00:00 UT
constexpr double BeijingOffsetDays = 8.0 / 24.0;
constexpr double J2000 = 2451545.0;
// The Moon gains on the Sun by 12.19 degrees a day on average (Meeus, ch. 49:
// a mean synodic month of 29.530588861 days).
constexpr double SynodicMonth = 29.530588861;
constexpr double MeanNewMoonOfJanuary2000 = 2451550.09766;  // JDE, Meeus eq. 49.1 with k = 0

double JulianDay(sys_days day) { return UnixEpochJd + day.time_since_epoch().count(); }

// Signed difference a - b, in -180..180 degrees.
double AngleBetween(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d < -180.0) d += 360.0;
    if (d >= 180.0) d -= 360.0;
    return d;
}

// A Julian Ephemeris Day (TT) as a moment in Beijing time.
Moment FromEphemerisTime(double jde) {
    const double decimalYear = 2000.0 + (jde - J2000) / 365.25;
    const double beijing = jde - DeltaTSeconds(decimalYear) / 86400.0 + BeijingOffsetDays;
    const auto days = static_cast<int>(std::floor(beijing - UnixEpochJd));
    return {beijing, sys_days{std::chrono::days{days}}};
}

// Newton steps on f(jde) = 0 from `guess`, where f changes by about `rate`
// degrees a day; stops when a step is below 1e-9 days (0.1 ms).
template <class F>
double Root(F f, double guess, double rate) {
    double jde = guess;
    for (int step = 0; step < 60; ++step) {
        const double correction = -f(jde) / rate;
        jde += correction;
        if (std::fabs(correction) < 1e-9) return jde;
    }
    throw std::runtime_error("an ephemeris search did not converge");
}

}  // namespace

std::vector<Moment> NewMoons(sys_days from, sys_days to) {
    std::vector<Moment> moons;
    const double first = std::floor((JulianDay(from) - MeanNewMoonOfJanuary2000) / SynodicMonth) - 1;
    for (double k = first;; ++k) {
        // The mean new moon is within a day of the true one; the Moon's
        // speed against the Sun varies from about 10 to 15 degrees a day, so
        // a fixed mean rate still converges, only in a few more steps.
        const double guess = MeanNewMoonOfJanuary2000 + SynodicMonth * k;
        const double jde = Root(
            [](double t) { return AngleBetween(ApparentLunarLongitude(t), ApparentSolarLongitude(t)); }, guess,
            360.0 / SynodicMonth);
        const Moment moon = FromEphemerisTime(jde);
        if (moon.day > to) break;
        if (moon.day >= from) moons.push_back(moon);
    }
    return moons;
}

Moment SolarTerm(int year, int i) {
    const unsigned month = static_cast<unsigned>(i / 2 + 1);
    const unsigned guessDay = i % 2 == 0 ? 6 : 21;
    const double target = std::fmod(285.0 + 15.0 * i, 360.0);
    const double jde = Root([target](double t) { return AngleBetween(ApparentSolarLongitude(t), target); },
                            JulianDay(std::chrono::year{year} / month / guessDay), 360.0 / 365.2422);
    return FromEphemerisTime(jde);
}

const char* ClockText(const Moment& moment) {
    static char text[16];
    const double dayFraction = moment.beijingJd - UnixEpochJd - moment.day.time_since_epoch().count();
    const long seconds = static_cast<long>(std::floor(dayFraction * 86400.0));
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

double MinutesFromMidnight(const Moment& moment) {
    const double dayFraction = moment.beijingJd - UnixEpochJd - moment.day.time_since_epoch().count();
    return std::fmin(dayFraction, 1.0 - dayFraction) * 1440.0;
}

}  // namespace chinese_calendar
