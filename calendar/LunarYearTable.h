#pragma once
#include <array>
#include <cstdint>

namespace qorvane {

inline constexpr int LunarTableFirstYear = 1900;
inline constexpr int LunarTableLastYear = 2200;

// One entry per Gregorian year Y of 1900-2200, at index Y - 1900: four bytes
// written as one word, byte 0 in the top eight bits. An entry describes the
// 16 lunar months (a leap month counts as one) that begin with the month
// containing 1 January of Y:
//   byte 0, bit 7    the month containing 1 January: 1 = 腊月 (12), 0 = 冬月 (11)
//   byte 0, bits 6-0 the lunar day of 1 January
//   bytes 1-2        month lengths, bit 15 of that word for the first month of
//                    the window down to bit 0 for the sixteenth;
//                    1 = 30 days, 0 = 29 days
//   byte 3           the leap month (1-12) of the lunar year whose New Year
//                    falls in Y, 0 when it has none; the leap month directly
//                    follows the regular month of the same number in that
//                    lunar year
// Whether the month containing 1 January is itself a leap month is told by
// the entry of the year before (the leap 冬月 of 2033, 2128 and 2147 runs
// over the turn of the year). Only the months up to the one holding
// 31 December are read; the bits of later months may be anything.
//
// Computed, not typed in: tools/chinese_calendar finds every new moon and
// principal term from the Sun and the Moon and numbers the months by the
// rules of GB/T 33661-2017, except three months of 1914, 1916 and 1920 that
// keep the first day the calendars of those years were issued with
// (tools/chinese_calendar/IssuedCalendars.cpp). Its list of the months is
// tools/chinese_calendar/months.tsv, and its report of the new moons close
// to midnight, where the first day of a month hangs on the ephemeris and on
// Delta T, is tools/chinese_calendar/report.txt. Past 2100 Delta T is an
// extrapolation.
extern const std::array<std::uint32_t, LunarTableLastYear - LunarTableFirstYear + 1> LunarYearTable;

}  // namespace qorvane
