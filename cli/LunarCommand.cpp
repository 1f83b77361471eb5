#include <charconv>
#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/WeekdayNames.h"
#include "cli/ArgumentChecks.h"
#include "cli/CalendarRange.h"
#include "cli/Commands.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

using namespace std::chrono;

// Appends `value` (0 or more) in decimal, with zeros in front to `width` digits.
void AppendZeroPadded(std::string& out, unsigned value, std::size_t width) {
  char digits[10];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  if (count < width) out.append(width - count, '0');
  out.append(digits, count);
}

// YYYY-MM-DD, for the years 1-9999 that the dates are read from. Written by
// hand rather than by snprintf, which took a quarter of the instructions of
// `lunar --tsv 1901-01-01 2050-12-31` (callgrind, Release build).
void AppendIsoDate(std::string& out, year_month_day date) {
  AppendZeroPadded(out, static_cast<unsigned>(static_cast<int>(date.year())), 4);
  out += '-';
  AppendZeroPadded(out, static_cast<unsigned>(date.month()), 2);
  out += '-';
  AppendZeroPadded(out, static_cast<unsigned>(date.day()), 2);
}

std::string IsoDate(year_month_day date) {
  std::string text;
  AppendIsoDate(text, date);
  return text;
}

// Everything the calendar knows of one day.
struct DayFacts {
  int lunarCode;
  std::string monthName;
  std::string dayName;
  std::string solarTerm;
  std::string lunarFestival;
  std::string gregorianFestival;
  std::string animal;
  std::string sign;
};

DayFacts FactsOf(year_month_day date) {
  return {GregorianToLunar(date),
          LunarMonthName(date),
          LunarDayName(date),
          SolarTermName(date),
          LunarFestival(date),
          SolarFestival(static_cast<int>(static_cast<unsigned>(date.day())), date),
          ZodiacAnimal(date),
          SignByDate(date)};
}

void PrintIfAny(std::ostream& out, std::string_view label, const std::string& value) {
  if (!value.empty()) out << label << value << '\n';
}

void PrintDay(std::ostream& out, year_month_day date) {
  const DayFacts facts = FactsOf(date);
  out << "公历：" << IsoDate(date) << ' ' << WeekdayNames[weekday{sys_days{date}}.c_encoding()] << '\n';
  PrintIfAny(out, "农历：", facts.monthName + facts.dayName);
  out << "农历代码：" << facts.lunarCode << '\n';
  PrintIfAny(out, "节气：", facts.solarTerm);
  PrintIfAny(out, "农历节日：", facts.lunarFestival);
  PrintIfAny(out, "公历节日：", facts.gregorianFestival);
  out << "生肖：" << facts.animal << '\n';
  out << "星座：" << facts.sign << '\n';
}

// date, lunar code, month name, day name, solar term, lunar festival,
// Gregorian festival, animal, sign; a day without a lunar date (code 0) has
// empty lunar fields rather than a 0. The line is put together first and
// written at once: with a stream insertion per field, writing took more
// instructions than the calendar itself (callgrind over `lunar --tsv
// 1901-01-01 2050-12-31`: 344 million in all, 181 million built line by line).
void AppendTsvLine(std::string& line, year_month_day date) {
  const DayFacts facts = FactsOf(date);
  AppendIsoDate(line, date);
  line += '\t';
  if (facts.lunarCode != 0) line += std::to_string(facts.lunarCode);
  for (const std::string* field : {&facts.monthName, &facts.dayName, &facts.solarTerm, &facts.lunarFestival,
                                   &facts.gregorianFestival, &facts.animal, &facts.sign}) {
    line += '\t';
    line += *field;
  }
  line += '\n';
}

year_month_day InCalendar(const std::string& text, const char* what) {
  const year_month_day date = ParseDateArgument(text, what);
  ExpectInCalendarRange(date, text, what);
  return date;
}

}  // namespace

int RunLunar(const Arguments& arguments, CliContext& context) {
  if (arguments.Has("tsv")) {
    ExpectPositionals(arguments, 2, 2, "FROM TO");
    const sys_days from{InCalendar(arguments.Positionals()[0], N_("FROM date"))};
    const sys_days to{InCalendar(arguments.Positionals()[1], N_("TO date"))};
    if (from > to) throw UsageError(Translate("FROM date comes after TO date"));
    std::string line;
    for (sys_days d = from; d <= to; d += days{1}) {
      line.clear();
      AppendTsvLine(line, year_month_day{d});
      context.out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return 0;
  }
  // No date: today, as `cal` shows today's month.
  ExpectPositionals(arguments, 0, 1, "DATE");
  const auto& positionals = arguments.Positionals();
  PrintDay(context.out, positionals.empty() ? TodayInCalendar(context.today) : InCalendar(positionals[0], N_("date")));
  return 0;
}

}  // namespace qorvane::cli
