#pragma once
#include <chrono>
#include <string>

namespace qorvane {

// Everything the calendar says about one day, as one line to be read aloud:
// the Gregorian date, the day of the week, the lunar date and every festival
// and solar term of the day, separated by spaces, for example
// "2008年2月7日 星期四 正月初一 春节" or
// "2008年8月7日 星期四 七月初七 七夕节 立秋". A leap month reads "闰五月".
// Outside 1900-2200 the lunar date and the lunar festivals are left out.
std::string DayReading(std::chrono::year_month_day date);

}  // namespace qorvane
