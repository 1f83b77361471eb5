#include "calendar/DayReading.h"

#include <string_view>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/WeekdayNames.h"

namespace qorvane {

namespace {

using namespace std::chrono;

void AppendWord(std::string& line, std::string_view word) {
  if (word.empty()) return;
  line += ' ';
  line += word;
}

// "正月初一"; a leap month's name ("闰五") has no "月" of its own, which the
// grid leaves out for room but a spoken date needs.
std::string LunarDateText(year_month_day date) {
  const int code = GregorianToLunar(date);
  if (code == 0) return {};
  std::string text = LunarMonthName(date);
  if (code < 0) text += "月";
  return text + LunarDayName(date);
}

}  // namespace

std::string DayReading(year_month_day date) {
  const int day = static_cast<int>(static_cast<unsigned>(date.day()));
  std::string line = std::to_string(static_cast<int>(date.year())) + "年" +
                     std::to_string(static_cast<unsigned>(date.month())) + "月" + std::to_string(day) + "日";
  AppendWord(line, WeekdayNames[weekday{sys_days{date}}.c_encoding()]);
  AppendWord(line, LunarDateText(date));
  // The grid shows only the first of these that applies; a reader hears them all,
  // in the grid's order of priority.
  AppendWord(line, LunarFestival(date));
  AppendWord(line, SolarTermName(date));
  AppendWord(line, SolarFestival(day, date));
  return line;
}

}  // namespace qorvane
