#include "ApparentSolarLongitude.h"

#include <libnova/nutation.h>
#include <libnova/solar.h>

#include "EclipticPrecession.h"

namespace chinese_calendar {

double ApparentSolarLongitude(double jde) {
    // libnova's VSOP87 position of the Sun is geometric and referred to the
    // J2000 ecliptic and equinox: precession alone moves it by about 1.4
    // degrees over a century, more than a day of the Sun's motion.
    ln_helio_posn geometric{};
    ln_get_solar_geom_coords(jde, &geometric);
    const double ofDate = PrecessedFromJ2000(geometric.L, geometric.B, jde);

    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    constexpr double ArcSecond = 1.0 / 3600.0;
    const double aberration = -20.4898 * ArcSecond / geometric.R;
    return Normalized(ofDate + nutation.longitude + aberration);
}

}  // namespace chinese_calendar
