#include <chrono>
#include <ostream>
#include <string>

#include "cli/ArgumentChecks.h"
#include "cli/CalendarRange.h"
#include "cli/Commands.h"
#include "cli/MonthGridText.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

using namespace std::chrono;

// The day whose animal and sign head a month: today in today's month, as the
// calendar window selects it, else the first of the month.
year_month_day SelectedDay(year_month shown, year_month_day today) {
  if (shown == year_month{today.year(), today.month()}) return today;
  return shown / day{1};
}

void PrintMonth(year_month shown, const CliContext& context, bool colour) {
  for (const std::string& line : MonthGridLines(SelectedDay(shown, context.today), colour)) {
    context.out << line << '\n';
  }
}

// "cal 12 2026", the order of a date written month first: the first number
// would be read as the year 12 and the second refused as a month; say which
// order is meant instead.
void RefuseMonthBeforeYear(const std::string& first, const std::string& second) {
  int monthNumber = 0;
  int yearNumber = 0;
  try {
    monthNumber = ParseIntegerArgument(first, 1, 12, N_("month"));
    yearNumber = ParseIntegerArgument(second, 13, kCalendarLastYear, N_("year"));
  } catch (const UsageError&) {
    return;  // not a month and a year: the usual checks say what is wrong
  }
  throw UsageError(Format(Translate("the year comes first: qorvane-cli cal %d %d"), yearNumber, monthNumber));
}

}  // namespace

int RunCal(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 0, 2, "[YEAR [MONTH]]");
  const bool colour = context.colourTerminal && !arguments.Has("no-color");
  const auto& positionals = arguments.Positionals();

  if (positionals.empty()) {
    PrintMonth({context.today.year(), context.today.month()}, context, colour);
    return 0;
  }
  if (positionals.size() == 2) RefuseMonthBeforeYear(positionals[0], positionals[1]);
  const year shownYear{ParseIntegerArgument(positionals[0], kCalendarFirstYear, kCalendarLastYear, N_("year"))};
  if (positionals.size() == 2) {
    const unsigned shownMonth = static_cast<unsigned>(ParseIntegerArgument(positionals[1], 1, 12, N_("month")));
    PrintMonth(shownYear / month{shownMonth}, context, colour);
    return 0;
  }
  for (unsigned m = 1; m <= 12; ++m) {
    if (m > 1) context.out << '\n';
    PrintMonth(shownYear / month{m}, context, colour);
  }
  return 0;
}

}  // namespace qorvane::cli
