#include "calendar/LunarCalendar.h"

#include <cstdint>
#include <cstdlib>

#include "calendar/LunarDayNames.h"
#include "calendar/LunarMonthNames.h"
#include "calendar/LunarYearTable.h"

namespace qorvane {
namespace {

using namespace std::chrono;

constexpr int WindowMonths = 16;

// One LunarYearTable entry, read in place: the window of sixteen lunar months
// that begins with the one containing 1 January. The months are walked only as
// far as a date needs, without unpacking the whole window first: the
// conversion runs for every day a calendar draws.
struct LunarWindow {
    explicit LunarWindow(std::uint32_t entry)
        : firstMonth((entry >> 24) & 0x80u ? 12 : 11),
          dayOfNewYear(static_cast<int>((entry >> 24) & 0x7Fu)),
          lengthBits((entry >> 8) & 0xFFFFu),
          leapMonth(static_cast<int>(entry & 0xFFu)) {}

    // Length in days of month k of the window (bit 15 is the first month).
    int Length(int k) const { return (lengthBits >> (15 - k)) & 1u ? 30 : 29; }

    // The month reached `steps` months after the first one (negative for a
    // leap month). The months follow each other from firstMonth, 正月 after
    // 腊月, and the leap month directly follows the regular month of its
    // number in the lunar year that begins in this Gregorian year, that is
    // after 正月. (A window that opens in 冬月 can end with a leap 冬月, as in
    // 2128 and 2147: the 冬月 it opens with is not the one the leap month
    // follows.)
    int MonthAfter(int steps) const {
        if (leapMonth != 0) {
            const int stepsToLeap = (13 - firstMonth) + leapMonth;  // 正月 comes 13 - firstMonth steps in
            if (steps == stepsToLeap) return -leapMonth;
            if (steps > stepsToLeap) --steps;
        }
        return (firstMonth - 1 + steps) % 12 + 1;
    }

    int firstMonth;    // 12 or 11, the month containing 1 January
    int dayOfNewYear;  // the lunar day of 1 January
    unsigned lengthBits;
    int leapMonth;
};

int DaysSinceNewYear(year_month_day date) {
    return (sys_days{date} - sys_days{date.year() / January / 1}).count();
}

int LunarCode(int month, int day) {
    return month > 0 ? month * 100 + day : month * 100 - day;
}

}  // namespace

int GregorianToLunar(year_month_day date) {
    if (!date.ok()) return 0;
    const int y = static_cast<int>(date.year());
    if (y < LunarTableFirstYear || y > LunarTableLastYear) return 0;

    const LunarWindow window(LunarYearTable[y - LunarTableFirstYear]);
    const int e = DaysSinceNewYear(date);

    // Still in the month that contains 1 January. Whether that month is a leap
    // month is recorded only in the previous year's entry, so ask 31 December
    // of that year (0 before 1900, which keeps the month regular). The
    // look-back never recurses further: 31 December lies far past the first
    // month of its own window.
    const int daysLeftInFirstMonth = window.Length(0) - window.dayOfNewYear;
    if (e <= daysLeftInFirstMonth) {
        const bool leap = GregorianToLunar(year{y - 1} / December / 31) < 0;
        const int month = leap ? -window.firstMonth : window.firstMonth;
        return LunarCode(month, window.dayOfNewYear + e);
    }

    // f counts the days of the year that lie before month k of the window.
    int f = daysLeftInFirstMonth;
    int k = 1;
    for (int length = window.Length(k); k < WindowMonths - 1 && e > f + length; length = window.Length(++k)) {
        f += length;
    }
    const int month = window.MonthAfter(k);
    return LunarCode(month, e - f);
}

std::string LunarMonthName(year_month_day date) {
    const int month = GregorianToLunar(date) / 100;  // truncates toward zero
    if (month < 0) return "闰" + std::string(LunarMonthNames[-month]);
    if (month > 0) return std::string(LunarMonthNames[month]) + "月";
    return "";
}

std::string LunarDayName(year_month_day date) {
    const int code = GregorianToLunar(date);
    if (code == 0) return "";
    return std::string(LunarDayNames[std::abs(code) % 100]);
}

}  // namespace qorvane
