#include "ApparentLunarLongitude.h"

#include <libnova/lunar.h>
#include <libnova/nutation.h>

#include "EclipticPrecession.h"

namespace chinese_calendar {

double ApparentLunarLongitude(double jde) {
    // libnova's ELP 2000-82B position is referred to the J2000 ecliptic and
    // equinox, like its Sun. Without precession to the date, the new moons of
    // 2017 and 2024 came out 27 and 34 minutes late against the published
    // instants of the eclipses of 21 August 2017 (18:30 UT) and 8 April 2024
    // (18:21 UT); with it, both agree to the minute.
    ln_lnlat_posn geometric{};
    ln_get_lunar_ecl_coords(jde, &geometric, 0.0);
    const double ofDate = PrecessedFromJ2000(geometric.lng, geometric.lat, jde);

    // The Moon's light time (1.3 s) moves it by under an arc second: left out,
    // as in Meeus (chapter 47), which adds the nutation alone.
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    return Normalized(ofDate + nutation.longitude);
}

}  // namespace chinese_calendar
