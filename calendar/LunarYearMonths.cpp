#include "calendar/LunarYearMonths.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/LunarCalendar.h"

namespace qorvane {

namespace {

using namespace std::chrono;

// A lunar year has 12 or 13 months; the walk never takes more steps than
// this, even over a broken table.
constexpr int kMostMonthsInAYear = 13;

struct LunarDay {
    int month;
    bool leap;
    int day;
};

std::optional<LunarDay> LunarDayAt(sys_days date) {
    const int code = GregorianToLunar(year_month_day{date});
    if (code == 0) return std::nullopt;
    const int magnitude = std::abs(code);
    return LunarDay{magnitude / 100, code < 0, magnitude % 100};
}

bool IsFirstMonth(const LunarMonthSpan& span) { return span.month == 1 && !span.leap; }

// The month that holds `date`, whose lunar day is `lunar`; its length is not
// known yet.
LunarMonthSpan MonthHolding(sys_days date, LunarDay lunar) {
    return {lunar.month, lunar.leap, date - days{lunar.day - 1}, 0};
}

// The month before `span`: it ends the day before `span` begins, and that
// day's number is its length. Nothing when that day is outside the calendar.
std::optional<LunarMonthSpan> MonthBefore(const LunarMonthSpan& span) {
    const sys_days lastDay = span.firstDay - days{1};
    const std::optional<LunarDay> lunar = LunarDayAt(lastDay);
    if (!lunar) return std::nullopt;
    LunarMonthSpan before = MonthHolding(lastDay, *lunar);
    before.length = lunar->day;
    return before;
}

// The month after `span`, whose length this settles: its thirtieth day is
// either 三十 or the next month's 初一. Nothing when the calendar ends first.
std::optional<LunarMonthSpan> MonthAfter(LunarMonthSpan& span) {
    const sys_days thirtiethDay = span.firstDay + days{29};
    const std::optional<LunarDay> lunar = LunarDayAt(thirtiethDay);
    if (!lunar) return std::nullopt;
    if (lunar->day == 1) {
        span.length = 29;
        return MonthHolding(thirtiethDay, *lunar);
    }
    span.length = 30;
    const sys_days next = thirtiethDay + days{1};
    const std::optional<LunarDay> after = LunarDayAt(next);
    if (!after) return std::nullopt;
    return MonthHolding(next, *after);
}

}  // namespace

LunarYearMonths MonthsOfLunarYear(int lunarYear) {
    LunarYearMonths result;
    // Two days that always belong to the lunar year: 正月初一 falls between
    // 21 January and 20 February.
    const sys_days anchors[] = {sys_days{year{lunarYear} / February / 20}, sys_days{year{lunarYear + 1} / January / 1}};
    std::optional<LunarMonthSpan> anchorMonth;
    for (const sys_days anchor : anchors) {
        if (const std::optional<LunarDay> lunar = LunarDayAt(anchor)) {
            anchorMonth = MonthHolding(anchor, *lunar);
            break;
        }
    }
    if (!anchorMonth) return result;

    // Back to 正月, or to the calendar's first day.
    std::vector<LunarMonthSpan>& months = result.months;
    months.push_back(*anchorMonth);
    while (!IsFirstMonth(months.back()) && static_cast<int>(months.size()) < kMostMonthsInAYear) {
        const std::optional<LunarMonthSpan> before = MonthBefore(months.back());
        if (!before) break;
        months.push_back(*before);
    }
    std::reverse(months.begin(), months.end());

    // On to the next 正月, or to the calendar's last day.
    while (static_cast<int>(months.size()) <= kMostMonthsInAYear) {
        const std::optional<LunarMonthSpan> after = MonthAfter(months.back());
        if (!after) break;
        if (IsFirstMonth(*after)) {
            result.reachesYearEnd = true;
            break;
        }
        months.push_back(*after);
    }
    return result;
}

std::optional<int> LunarYearOf(year_month_day date) {
    const int code = GregorianToLunar(date);
    if (code == 0) return std::nullopt;
    const int lunarMonth = std::abs(code) / 100;
    const int gregorianYear = static_cast<int>(date.year());
    // 冬月 and 腊月 reach into January and February only from the year before.
    return lunarMonth >= 11 && date.month() <= February ? gregorianYear - 1 : gregorianYear;
}

}  // namespace qorvane
