#pragma once
#include <chrono>
#include <vector>

namespace chinese_calendar {

// An instant in Beijing time (UTC+8), as a Julian Day counted in that time,
// and the Beijing civil day that holds it.
struct Moment {
    double beijingJd;
    std::chrono::sys_days day;
};

// Every new moon (the Moon's apparent longitude equal to the Sun's) from the
// day `from` to the day `to`, in order.
std::vector<Moment> NewMoons(std::chrono::sys_days from, std::chrono::sys_days to);

// Term i (0-23) of the Gregorian year: 0 小寒 at 285 degrees of apparent solar
// longitude, 1 大寒 at 300, … 23 冬至 at 270. Two a month, the first near the
// 6th and the second near the 21st.
Moment SolarTerm(int year, int i);

// The Beijing clock time of a moment as "HH:MM:SS", and its distance from the
// nearest midnight in minutes.
const char* ClockText(const Moment& moment);
double MinutesFromMidnight(const Moment& moment);

}  // namespace chinese_calendar
