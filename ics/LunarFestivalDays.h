#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "ics/ExportYears.h"

namespace qorvane {

// A day the calendar marks with a traditional lunar festival.
struct LunarFestivalDay {
  std::string name;  // as LunarFestival names it: "春节", "中秋节", … "除夕"
  std::chrono::year_month_day day;
  int lunarYear = 0;
};

// Every lunar festival whose day lies in `years`, in order of days: exactly
// the days on which the calendar window shows one (春节, 元宵节, 端午节,
// 七夕节, 中秋节, 重阳节, 腊八节, 除夕).
std::vector<LunarFestivalDay> LunarFestivalDays(YearSpan years);

}  // namespace qorvane
