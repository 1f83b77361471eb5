#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "ics/ExportYears.h"

namespace qorvane {

// A lunar month and day, kept every year: a birthday, a memorial day.
struct LunarDate {
  int month = 1;  // 1-12
  int day = 1;    // 1-30
  bool leap = false;

  bool Valid() const { return month >= 1 && month <= 12 && day >= 1 && day <= 30; }
  bool operator==(const LunarDate&) const = default;
};

// The lunar date of a Gregorian day; nothing outside the calendar's years.
std::optional<LunarDate> LunarDateOf(std::chrono::year_month_day date);

// The day a lunar date falls on in one lunar year.
struct AnniversaryDay {
  int lunarYear = 0;
  std::chrono::year_month_day day;
  // The year has no leap month of that number: the ordinary month was taken.
  bool leapMonthMissing = false;
  // The month has 29 days: its last day was taken for the 30th.
  bool thirtiethMissing = false;
};

// The day of `date` in lunar year `lunarYear`, by the two rules of every
// lunar anniversary:
//   - a date of a leap month falls, in a year without that leap month, on the
//     same day of the ordinary month of the same number;
//   - a 30th falls, in a year whose month has 29 days, on that month's last
//     day, the 29th.
// A date of an ordinary month stays in it, even in a year that has a leap
// month of the same number. Nothing when the day cannot be told inside the
// calendar's years, or for an invalid date.
std::optional<AnniversaryDay> AnniversaryInLunarYear(LunarDate date, int lunarYear);

// Every day of `date` whose Gregorian year lies in `years`, in order. A
// Gregorian year can hold none or two of a date of 冬月 or 腊月, which the
// lunar year before reaches into January or February.
std::vector<AnniversaryDay> AnniversaryDays(LunarDate date, YearSpan years);

}  // namespace qorvane
