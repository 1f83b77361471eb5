#include "IssuedCalendars.h"

#include <algorithm>
#include <stdexcept>

namespace chinese_calendar {

using namespace std::chrono;

namespace {

// The calendars issued from 1912 to 1928 were reckoned in the local mean time
// of Beijing, 7 h 45 min 40 s ahead of UT, not in the standard time of 120
// degrees east (UTC+8) used since 1929 and by GB/T 33661-2017. For three new
// moons that came in the first quarter hour after midnight, UTC+8, that puts
// the month's first day one day earlier. The calendar of those years keeps
// the day they were printed with (and every published table since):
//   1914-11-18 00:01:39 UTC+8, 23:47 local: 十月初一 is 17 November 1914;
//   1916-02-04 00:05:12 UTC+8, 23:50 local: 正月初一 is 3 February 1916;
//   1920-11-11 00:04:46 UTC+8, 23:50 local: 十月初一 is 10 November 1920.
// Every other month start and every solar term of those years falls on the
// same day in either time.
constexpr year_month_day IssuedFirstDays[] = {
    year{1914} / November / 17,
    year{1916} / February / 3,
    year{1920} / November / 10,
};
constexpr double LocalMeanTimeLagMinutes = 14.0 + 20.0 / 60.0;  // UTC+8 minus UTC+7:45:40

}  // namespace

void FollowIssuedCalendars(const std::vector<Moment>& newMoons, std::vector<sys_days>& monthStarts) {
    for (const year_month_day issued : IssuedFirstDays) {
        const sys_days computed = sys_days{issued} + days{1};
        const auto moon = std::find_if(newMoons.begin(), newMoons.end(),
                                       [&](const Moment& m) { return m.day == computed; });
        if (moon == newMoons.end() || MinutesFromMidnight(*moon) >= LocalMeanTimeLagMinutes)
            throw std::runtime_error("an issued calendar's month is not a new moon just after midnight");
        monthStarts[static_cast<std::size_t>(moon - newMoons.begin())] = sys_days{issued};
    }
}

}  // namespace chinese_calendar
