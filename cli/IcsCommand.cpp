/*
 * Turns the ics command's kind and options into calendar events and writes them as iCalendar text.
 * RunIcs reads the kind from the first positional and checks that kind's argument count and the
 * options it refuses. It then reads the years, title and reminder and builds the events. Write
 * stamps the current time and sends the text either to the --output file or to the context's
 * output stream.
 */
#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/ReplaceFile.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "ics/ExportYears.h"
#include "ics/IcsCalendar.h"
#include "ics/LunarAnniversary.h"
#include "ics/LunarEventTexts.h"
#include "ics/LunarEvents.h"
#include "text/GbkCodec.h"

namespace qorvane::cli {

namespace {

using namespace std::chrono;

// The kinds, for "missing argument: expected %s" and "unknown kind '%s': use %s".
constexpr const char* kKinds = N_("birthday, lunar, festivals or terms");

// --from and --to, each inside `range`. Left out, --from is this year and
// --to 30 years after the later of this year and --from, both cut to the range.
YearSpan YearsAsked(const Arguments& arguments, YearSpan range, const CliContext& context) {
  const int thisYear = static_cast<int>(context.today.year());
  const std::optional<std::string> from = arguments.Value("from");
  const std::optional<std::string> to = arguments.Value("to");
  YearSpan years = DefaultExportYears(thisYear, range);
  if (from) {
    years.first = ParseIntegerArgument(*from, range.first, range.last, N_("--from year"));
    // With --from set, the default end is taken again from the later of this year and --from. For
    // example, --from 2040 in 2025 takes its default end from 2040.
    years.last = DefaultExportYears(std::max(thisYear, years.first), range).last;
  }
  // An explicit --to replaces either default end, and each year given is checked against the range
  // on its own.
  if (to) years.last = ParseIntegerArgument(*to, range.first, range.last, N_("--to year"));
  if (years.first <= years.last) return years;
  // Without --from, the first year is this year, so an inverted span can only come from a --to
  // before this year, and the message says exactly that.
  if (!from) {
    throw UsageError(Format(Translate("--to year %d comes before this year, %d, the first year unless --from is given"),
                            years.last, years.first));
  }
  throw UsageError(Format(Translate("--from year %d comes after --to year %d"), years.first, years.last));
}

std::string TitleAsked(const Arguments& arguments) {
  const std::string title = arguments.Value("title").value_or("");
  // An absent --title gives an empty text, which is then checked as-is before any cleaning.
  if (!IsValidUtf8(title)) throw UsageError(Translate("the --title TEXT is not UTF-8"));
  return title;
}

Reminder ReminderAsked(const Arguments& arguments) {
  const std::optional<std::string> when = arguments.Value("remind");
  // An absent --remind and "none" both mean no alarm, and any other word is a usage error.
  if (!when || *when == "none") return Reminder::None;
  if (*when == "day") return Reminder::OnTheDay;
  if (*when == "before") return Reminder::DayBefore;
  throw UsageError(Format(Translate("invalid --remind value '%s': use none, day or before"), when->c_str()));
}

// Options that only some kinds take are refused by the others.
void RefuseOptions(const Arguments& arguments, std::string_view kind, std::initializer_list<std::string_view> options) {
  // Options are checked in the order listed, and the first one present ends the command.
  for (const std::string_view option : options) {
    if (arguments.Has(option)) {
      throw UsageError(Format(Translate("option '--%s' does not go with '%s'"), std::string(option).c_str(),
                              std::string(kind).c_str()));
    }
  }
}

void Write(const Arguments& arguments, CliContext& context, const std::vector<CalendarEvent>& events,
           IcsCalendarOptions options) {
  // The stamp is set once here, cut to whole seconds, and it replaces whatever stamp the caller
  // passed.
  options.stamp = floor<seconds>(system_clock::now());
  const std::string text = WriteIcsCalendar(events, options);
  // With --output the whole text replaces that file; otherwise the bytes go to the output stream
  // unchanged.
  if (const auto path = arguments.Value("output")) {
    ReplaceFile(*path, text);
  } else {
    context.out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

}  // namespace

int RunIcs(const Arguments& arguments, CliContext& context) {
  const std::vector<std::string>& positionals = arguments.Positionals();
  if (positionals.empty()) throw UsageError(Format(Translate("missing argument: expected %s"), Translate(kKinds)));
  const std::string& kind = positionals[0];

  if (kind == "birthday") {
    ExpectPositionals(arguments, 2, 2, "birthday DATE");
    // The birthday kind refuses --leap because its lunar date is derived from the Gregorian birth
    // date.
    RefuseOptions(arguments, kind, {"leap"});
    const year_month_day birth = ParseDateArgument(positionals[1], N_("birth date"));
    const std::optional<LunarDate> date = LunarDateOf(birth);
    // A birth date outside the years the lunar table covers has no lunar date, so the message
    // names that span.
    if (!date) {
      throw UsageError(Format(Translate("birth date '%s' has no lunar date: use a date of %d-%d"),
                              positionals[1].c_str(), LunarExportYears().first, LunarExportYears().last));
    }
    const YearSpan years = YearsAsked(arguments, LunarExportYears(), context);
    const std::string title = TitleAsked(arguments);
    const std::vector<CalendarEvent> events = BirthdayEvents(birth, title, years);
    // A title that is empty after cleaning falls back to a default built from the lunar date,
    // while the events still receive the title as given.
    const std::string name = CleanTitle(title).empty() ? DefaultBirthdayTitle(*date) : CleanTitle(title);
    Write(arguments, context, events, {name, ReminderAsked(arguments), {}});
  } else if (kind == "lunar") {
    ExpectPositionals(arguments, 3, 3, "lunar MONTH DAY");
    // Month 1-12 and day 1-30 are only range-checked here, and --leap marks the date as falling in
    // the leap month.
    const LunarDate date{ParseIntegerArgument(positionals[1], 1, 12, N_("lunar month")),
                         ParseIntegerArgument(positionals[2], 1, 30, N_("lunar day")), arguments.Has("leap")};
    const YearSpan years = YearsAsked(arguments, LunarExportYears(), context);
    const std::string title = TitleAsked(arguments);
    const std::vector<CalendarEvent> events = AnniversaryEvents(date, title, years);
    const std::string name = CleanTitle(title).empty() ? DefaultAnniversaryTitle(date) : CleanTitle(title);
    Write(arguments, context, events, {name, ReminderAsked(arguments), {}});
  } else if (kind == "festivals") {
    ExpectPositionals(arguments, 1, 1, "festivals");
    // Festivals and terms refuse --leap, --title and --remind because their calendar name is fixed
    // and they carry no reminder.
    RefuseOptions(arguments, kind, {"leap", "title", "remind"});
    Write(arguments, context, FestivalEvents(YearsAsked(arguments, LunarExportYears(), context)),
          {"传统节日", Reminder::None, {}});
  } else if (kind == "terms") {
    ExpectPositionals(arguments, 1, 1, "terms");
    RefuseOptions(arguments, kind, {"leap", "title", "remind"});
    // Solar terms use their own year range rather than the lunar one.
    Write(arguments, context, SolarTermEvents(YearsAsked(arguments, SolarTermExportYears(), context)),
          {"二十四节气", Reminder::None, {}});
  } else {
    throw UsageError(Format(Translate("unknown kind '%s': use %s"), kind.c_str(), Translate(kKinds)));
  }
  return 0;
}

}  // namespace qorvane::cli
