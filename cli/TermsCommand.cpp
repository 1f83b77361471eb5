/*
 * Prints the 24 solar terms of one year, each with its date and its time of day. The year is taken
 * from the one positional argument, or from context.today when none is given. It is then checked
 * against the calendar's range before any table is read. The default form puts the term's name
 * first, then a full-width colon, the date, the weekday and the time. --tsv gives the date, a tab,
 * the time, a tab and the name.
 */
#include <chrono>
#include <cstdio>
#include <ostream>

#include "calendar/CalendarAnnotations.h"
#include "calendar/SolarTermNames.h"
#include "calendar/WeekdayNames.h"
#include "cli/ArgumentChecks.h"
#include "cli/CalendarRange.h"
#include "cli/Commands.h"
#include "cli/Translate.h"

namespace qorvane::cli {

int RunTerms(const Arguments& arguments, CliContext& context) {
  using namespace std::chrono;
  ExpectPositionals(arguments, 0, 1, "[YEAR]");
  const int year =
      arguments.Positionals().empty()
          ? static_cast<int>(context.today.year())
          : ParseIntegerArgument(arguments.Positionals()[0], kCalendarFirstYear, kCalendarLastYear, N_("year"));
  // Without YEAR, a clock set far off gives a year the tables do not hold.
  ExpectInCalendarRange(std::chrono::year{year} / January / 1, std::to_string(year), N_("year"));
  const bool tsv = arguments.Has("tsv");
  // Terms are numbered 1 to 24, and SolarTermNames is indexed by that same number.
  for (int index = 1; index <= 24; ++index) {
    const SolarTermMoment term = *SolarTermOfYear(year, index);
    char line[64];
    const unsigned month = static_cast<unsigned>(term.day.month());
    const unsigned day = static_cast<unsigned>(term.day.day());
    if (tsv) {
      // minuteOfDay is split into hours and minutes: 605 prints as 10:05.
      std::snprintf(line, sizeof line, "%04d-%02u-%02u\t%02d:%02d\t", year, month, day, term.minuteOfDay / 60,
                    term.minuteOfDay % 60);
      context.out << line << SolarTermNames[index] << '\n';
    } else {
      // c_encoding gives 0 for Sunday through 6 for Saturday, which is how WeekdayNames is
      // indexed.
      std::snprintf(line, sizeof line, "%04d-%02u-%02u %s %02d:%02d", year, month, day,
                    std::string(WeekdayNames[weekday{sys_days{term.day}}.c_encoding()]).c_str(),
                    term.minuteOfDay / 60, term.minuteOfDay % 60);
      context.out << SolarTermNames[index] << "：" << line << '\n';
    }
  }
  return 0;
}

}  // namespace qorvane::cli
