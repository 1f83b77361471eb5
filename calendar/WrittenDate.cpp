/*
 * Parses a typed date after passing it through TypedAscii, then checks that it is a real day.
 * There are three forms: eight digits, 年…月…日 (or 号), or year, month and day joined by one repeated
 * '-', '/' or '.'. ReadNumbers tries them in that order from the end of the four-digit year.
 * ReadWrittenDate reports unparseable text as NotADate, and numbers that form no calendar day as
 * NoSuchDay along with the numbers read.
 */
#include "calendar/WrittenDate.h"

#include <string>

#include "text/TypedText.h"

namespace qorvane {

namespace {

using namespace std::chrono;

// Reads the ASCII digits of `text` from `at` on, at most `most` of them,
// into `value`; false when there are fewer than `least`.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t least, std::size_t most, int& value) {
  std::size_t count = 0;
  value = 0;
  // The `most` bound keeps the year from swallowing the month in "20260217".
  while (at < text.size() && count < most && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  return count >= least;
}

bool Skip(std::string_view text, std::size_t& at, std::string_view piece) {
  if (text.substr(at).starts_with(piece)) {
    at += piece.size();
    return true;
  }
  return false;
}

// Year, month and day in one of the written forms, or false.
bool ReadNumbers(std::string_view text, int& y, int& m, int& d) {
  std::size_t at = 0;
  if (!ReadNumber(text, at, 4, 4, y)) return false;
  if (at == text.size()) return false;
  // Reading through the copy digitsAt leaves `at` just after the year, so the later forms can
  // start there if this one fails.
  if (std::size_t digitsAt = at; ReadNumber(text, digitsAt, 2, 2, m) && ReadNumber(text, digitsAt, 2, 2, d) &&
                                 digitsAt == text.size()) {
    return true;  // 20260217
  }
  if (Skip(text, at, "年")) {  // 2026年2月17日
    if (!ReadNumber(text, at, 1, 2, m) || !Skip(text, at, "月") || !ReadNumber(text, at, 1, 2, d)) return false;
    // The closing character is optional: "2026年2月17" is accepted.
    if (!Skip(text, at, "日")) Skip(text, at, "号");
    return at == text.size();
  }
  // The check above guarantees that a character follows the year.
  const char separator = text[at];
  if (separator != '-' && separator != '/' && separator != '.') return false;
  ++at;
  // Both separators must be the same: "2026-02/17" is rejected.
  if (!ReadNumber(text, at, 1, 2, m) || at == text.size() || text[at] != separator) return false;
  ++at;
  return ReadNumber(text, at, 1, 2, d) && at == text.size();
}

}  // namespace

std::variant<year_month_day, WrittenDateError> ReadWrittenDate(std::string_view text) {
  const std::string folded = TypedAscii(text);
  int y = 0;
  int m = 0;
  int d = 0;
  if (!ReadNumbers(folded, y, m, d)) return WrittenDateError{WrittenDateProblem::NotADate};
  const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // "2026-02-30" parses but fails here, giving NoSuchDay with 2026, 2 and 30. Month 13 and day 0
  // fail the same way.
  if (!date.ok()) return WrittenDateError{WrittenDateProblem::NoSuchDay, y, m, d};
  return date;
}

}  // namespace qorvane
