/*
 * Checks command-line arguments and turns them into values, throwing a UsageError whose translated
 * message names the argument and quotes the text as given. It covers the count of positionals,
 * whole numbers held to a range, and dates read by ReadWrittenDate.
 */
#include "cli/ArgumentChecks.h"

#include <charconv>
#include <string>
#include <variant>

#include "calendar/WrittenDate.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"

namespace qorvane::cli {

namespace {

// Takes only ASCII digits and rejects empty text, so no sign or space gets through. from_chars can
// still fail on overflow, as with "99999999999", so both its error and its end position are
// checked.
bool ReadDigits(std::string_view text, int& value) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The month names of the message on a day that does not exist.
constexpr const char* kMonthNames[] = {N_("January"), N_("February"), N_("March"),     N_("April"),
                                       N_("May"),     N_("June"),     N_("July"),      N_("August"),
                                       N_("September"), N_("October"), N_("November"), N_("December")};

// Why year-month-day does not exist, for "date '…' does not exist: …".
std::string WhyNoSuchDay(int y, int m, int d) {
  using namespace std::chrono;
  // The month is checked first, because the last day of an invalid month cannot be computed.
  if (m < 1 || m > 12) return Format(Translate("there is no month %d"), m);
  const unsigned days = static_cast<unsigned>((year{y} / month{static_cast<unsigned>(m)} / last).day());
  if (d == 0) return Translate("there is no day 0");
  // Any other failing day is past the month's end: for 2026-02-30 this gives "February 2026 has 28
  // days".
  return Format(Translate("%s %d has %u days"), Translate(kMonthNames[m - 1]), y, days);
}

}  // namespace

// With too many arguments, the first surplus one is named: for least 1 and most 2, a third
// positional is Positionals()[2].
void ExpectPositionals(const Arguments& arguments, std::size_t least, std::size_t most, std::string_view names) {
  const std::size_t count = arguments.Positionals().size();
  const std::string namesText(names);
  if (count < least) throw UsageError(Format(Translate("missing argument: expected %s"), namesText.c_str()));
  if (count > most) {
    throw UsageError(Format(Translate("too many arguments: '%s' after %s"), arguments.Positionals()[most].c_str(),
                            namesText.c_str()));
  }
}

int ParseIntegerArgument(std::string_view text, int low, int high, std::string_view whatMessage) {
  const std::string given(text);
  const std::string what(Translate(whatMessage));
  int value = 0;
  // A sign is allowed in front; the digits after it must be all there is.
  const bool negative = text.starts_with('-');
  // A lone "+" or "-" leaves empty digits, and "--5" leaves "-5", so both are rejected as not
  // whole numbers.
  const std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
  if (!ReadDigits(digits, value)) {
    throw UsageError(Format(Translate("invalid %s '%s': not a whole number"), what.c_str(), given.c_str()));
  }
  if (negative) value = -value;
  // The bounds are checked after the sign is applied, so "-5" is compared as -5; "2300" against
  // 1900-2200 gives "use 1900-2200".
  if (value < low || value > high) {
    throw UsageError(Format(Translate("invalid %s '%s': use %d-%d"), what.c_str(), given.c_str(), low, high));
  }
  return value;
}

std::chrono::year_month_day ParseDateArgument(std::string_view text, std::string_view whatMessage) {
  const auto outcome = ReadWrittenDate(text);
  if (const auto* date = std::get_if<std::chrono::year_month_day>(&outcome)) return *date;
  const WrittenDateError& error = std::get<WrittenDateError>(outcome);
  const std::string given(text);
  const std::string what(Translate(whatMessage));
  // Only a nonexistent day gets a reason; every other read failure gets the list of accepted
  // formats.
  if (error.problem == WrittenDateProblem::NoSuchDay) {
    throw UsageError(Format(Translate("%s '%s' does not exist: %s"), what.c_str(), given.c_str(),
                            WhyNoSuchDay(error.year, error.month, error.day).c_str()));
  }
  throw UsageError(Format(Translate("invalid %s '%s': write it as 2026-02-17, 2026/2/17, 20260217 or 2026年2月17日"),
                          what.c_str(), given.c_str()));
}

}  // namespace qorvane::cli
