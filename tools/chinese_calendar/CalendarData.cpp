#include "CalendarData.h"

#include "IssuedCalendars.h"

#include <algorithm>
#include <stdexcept>

namespace chinese_calendar {

using namespace std::chrono;

CalendarData ComputeCalendar() {
    CalendarData data;
    // A year on each side: the first day needs the 11th month of the year
    // before, and the packed window of LastYear reaches 16 months past its
    // 1 January.
    for (int y = FirstYear - 2; y <= LastYear + 2; ++y) {
        std::array<Moment, 24> year{};
        for (int i = 0; i < 24; ++i) year[i] = SolarTerm(y, i);
        data.terms.push_back(year);
    }
    std::vector<PrincipalTerm> principal;
    for (const auto& year : data.terms)
        for (int i = 1; i < 24; i += 2) {
            // Odd terms lie on multiples of 30 degrees: 大寒 (i = 1) names the
            // 12th month, 雨水 (i = 3) the 1st, … 冬至 (i = 23) the 11th.
            principal.push_back({year[i].day, (i / 2 + 11) % 12 + 1});
        }

    data.newMoons = NewMoons(sys_days{year{FirstYear - 2} / November / 1}, sys_days{year{LastYear + 2} / December / 31});
    std::vector<sys_days> starts;
    for (const Moment& moon : data.newMoons) starts.push_back(moon.day);
    FollowIssuedCalendars(data.newMoons, starts);
    data.months = NumberMonths(starts, principal);
    // Keep the instants of the numbered months only, index for index, and
    // the first day after the last of them.
    const auto first = std::find(starts.begin(), starts.end(), data.months.front().start) - starts.begin();
    data.newMoons.erase(data.newMoons.begin(), data.newMoons.begin() + first);
    data.newMoons.resize(data.months.size() + 1);
    data.end = starts[static_cast<std::size_t>(first) + data.months.size()];

    // Drop the terms of the years only used for numbering.
    data.terms.erase(data.terms.begin(), data.terms.begin() + 2);
    data.terms.resize(LastYear - FirstYear + 1);
    if (data.months.front().start > sys_days{year{FirstYear} / January / 1})
        throw std::runtime_error("the numbered months begin after the first day");
    return data;
}

std::size_t MonthIndexOf(const CalendarData& data, sys_days day) {
    const auto after = std::upper_bound(data.months.begin(), data.months.end(), day,
                                        [](sys_days d, const LunarMonth& m) { return d < m.start; });
    if (after == data.months.begin() || day >= data.end)
        throw std::out_of_range("a day outside the numbered months");
    return static_cast<std::size_t>(after - data.months.begin()) - 1;
}

int MonthLength(const CalendarData& data, std::size_t k) {
    const sys_days end = k + 1 < data.months.size() ? data.months[k + 1].start : data.end;
    return (end - data.months[k].start).count();
}

}  // namespace chinese_calendar
