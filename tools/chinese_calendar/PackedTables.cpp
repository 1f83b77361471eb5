#include "PackedTables.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace chinese_calendar {

using namespace std::chrono;

namespace {

constexpr int WindowMonths = 16;

sys_days NewYearsDay(int y) { return sys_days{year{y} / January / 1}; }

}  // namespace

// byte 0: bit 7 set when 1 January lies in the 12th month (else the 11th),
//         bits 6-0 the lunar day of 1 January;
// bytes 1-2: the lengths of the 16 months from the one holding 1 January,
//         bit 15 first, 1 for 30 days;
// byte 3: the leap month of the lunar year whose New Year falls in the year.
std::vector<std::uint32_t> PackLunarYears(const CalendarData& data) {
    std::vector<std::uint32_t> years;
    for (int y = FirstYear; y <= LastYear; ++y) {
        const std::size_t k0 = MonthIndexOf(data, NewYearsDay(y));
        const LunarMonth& first = data.months[k0];
        if (first.number != 11 && first.number != 12) throw std::runtime_error("1 January outside months 11 and 12");
        const int dayOfNewYear = (NewYearsDay(y) - first.start).count() + 1;
        std::uint32_t lengths = 0;
        for (int k = 0; k < WindowMonths; ++k)
            if (MonthLength(data, k0 + k) == 30) lengths |= 1u << (15 - k);
        int leap = 0;
        std::size_t k = k0;
        while (data.months[k].number != 1 || data.months[k].leap) ++k;  // 正月 of the year
        for (++k; data.months[k].number != 1 || data.months[k].leap; ++k)
            if (data.months[k].leap) leap = data.months[k].number;
        years.push_back(static_cast<std::uint32_t>(((first.number == 12 ? 0x80 : 0) | dayOfNewYear) << 24) |
                        lengths << 8 | static_cast<std::uint32_t>(leap));
    }
    return years;
}

// One byte per Gregorian month: the first term of the month on day 15 - high
// nibble, the second on day 15 + low nibble.
std::vector<std::uint8_t> PackSolarTermDays(const CalendarData& data) {
    std::vector<std::uint8_t> bytes;
    for (int y = FirstYear; y <= LastYear; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day first{data.terms[y - FirstYear][2 * (m - 1)].day};
            const year_month_day second{data.terms[y - FirstYear][2 * (m - 1) + 1].day};
            const auto inMonth = [&](const year_month_day& d) { return d.year() == year{y} && d.month() == month{m}; };
            const int d1 = static_cast<int>(static_cast<unsigned>(first.day()));
            const int d2 = static_cast<int>(static_cast<unsigned>(second.day()));
            if (!inMonth(first) || !inMonth(second) || d1 > 14 || d2 < 16)
                throw std::runtime_error("a solar term left its half of the month");
            bytes.push_back(static_cast<std::uint8_t>((15 - d1) << 4 | (d2 - 15)));
        }
    }
    return bytes;
}

// The minute of its Beijing day (0-1439) at which each term falls, rounded to
// the nearest minute but kept on its day: 23:59:40 stays 23:59.
std::vector<std::uint16_t> PackSolarTermMinutes(const CalendarData& data) {
    std::vector<std::uint16_t> minutes;
    for (const auto& year : data.terms) {
        for (const Moment& term : year) {
            const double dayFraction = term.beijingJd - 2440587.5 - term.day.time_since_epoch().count();
            const long minute = std::lround(dayFraction * 1440.0);
            minutes.push_back(static_cast<std::uint16_t>(minute > 1439 ? 1439 : minute));
        }
    }
    return minutes;
}

// The program's decoding, step for step: walk the window of the date's year;
// the first month is a leap month when 31 December of the year before is.
int DecodeLunarCode(const std::vector<std::uint32_t>& years, sys_days day) {
    const year_month_day date{day};
    const int y = static_cast<int>(date.year());
    if (y < FirstYear || y > LastYear) return 0;
    const std::uint32_t entry = years[y - FirstYear];
    const int firstMonth = (entry >> 24) & 0x80u ? 12 : 11;
    const int s = static_cast<int>((entry >> 24) & 0x7Fu);
    const unsigned lengths = (entry >> 8) & 0xFFFFu;
    const int leap = static_cast<int>(entry & 0xFFu);
    const auto length = [&](int k) { return (lengths >> (15 - k)) & 1u ? 30 : 29; };
    const int e = (day - NewYearsDay(y)).count();
    const auto code = [](int month, int d) { return month > 0 ? month * 100 + d : month * 100 - d; };
    if (e <= length(0) - s) {
        const bool leapFirst = DecodeLunarCode(years, NewYearsDay(y) - days{1}) < 0;
        return code(leapFirst ? -firstMonth : firstMonth, s + e);
    }
    // The leap month follows its regular month in the lunar year that begins
    // in this Gregorian year, that is after 正月.
    int f = length(0) - s;
    int k = 1;
    int month = firstMonth % 12 + 1;
    bool afterNewYear = month == 1;
    while (k < WindowMonths - 1 && e > f + length(k)) {
        f += length(k);
        month = afterNewYear && leap != 0 && month == leap ? -leap : std::abs(month) % 12 + 1;
        afterNewYear = afterNewYear || month == 1;
        ++k;
    }
    return code(month, e - f);
}

}  // namespace chinese_calendar
