/*
 * Checks ReadWrittenDate against two tables: the written forms it must accept, and the texts it
 * must reject. Each outcome is turned into one string by Shown, so that a date, a day the calendar
 * lacks and a wrong form can all be compared with a single EXPECT_EQ against one expected column.
 * A read date is shown through DateText, and a refusal is shown as one of two fixed phrasings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "calendar/WrittenDate.h"
#include "calendar/tests/DateText.h"

namespace qorvane {
namespace {

using namespace std::chrono;

// A date gives DateText's padded form, and a NotADate error gives the fixed phrase. Any other
// problem gives "no such day" with the error's numbers through std::to_string, so they carry no
// leading zeros: "2026-04-31" comes back as "no such day 2026/4/31".
std::string Shown(const std::variant<year_month_day, WrittenDateError>& outcome) {
  if (const auto* date = std::get_if<year_month_day>(&outcome)) return DateText(*date);
  const WrittenDateError& error = std::get<WrittenDateError>(outcome);
  if (error.problem == WrittenDateProblem::NotADate) return "not a date";
  return "no such day " + std::to_string(error.year) + "/" + std::to_string(error.month) + "/" +
         std::to_string(error.day);
}

// The expected column is DateText's form, so unpadded or full-width input must come back as
// four-digit year, two-digit month and two-digit day: "2026-2-7" reads as "2026-02-07".
TEST(ReadWrittenDate, ReadsEveryFormPeopleWrite) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"2026-02-17", "2026-02-17"},
      {"2026-2-17", "2026-02-17"},
      {"2026-2-7", "2026-02-07"},
      {"2026/2/17", "2026-02-17"},
      {"2026/02/07", "2026-02-07"},
      {"2026.2.17", "2026-02-17"},
      {"20260217", "2026-02-17"},
      {"2026年2月17日", "2026-02-17"},
      {"2026年02月07日", "2026-02-07"},
      {"2026年2月17号", "2026-02-17"},
      {"2026年2月17", "2026-02-17"},
      {"２０２６年２月１７日", "2026-02-17"},  // full-width digits
      {"２０２６－０２－１７", "2026-02-17"},  // and a full-width hyphen
      {"２０２６／２／１７", "2026-02-17"},
      {"  2026-02-17\t", "2026-02-17"},
      {"\u30002026年2月17日\u3000", "2026-02-17"},  // ideographic spaces
      {"1900-12-31", "1900-12-31"},
      {"2200-01-01", "2200-01-01"},
      {"0001-01-01", "0001-01-01"},
      {"2024-02-29", "2024-02-29"},
  };
  // Streaming the input text names the failing case, since one EXPECT serves the whole table.
  for (const auto& c : cases) EXPECT_EQ(Shown(ReadWrittenDate(c.text)), c.read) << c.text;
}

// A date written in one of the forms that the calendar lacks is named as
// such, with the numbers as written; anything else is not a date at all.
TEST(ReadWrittenDate, TellsANonexistentDayFromAWrongForm) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"2026-02-30", "no such day 2026/2/30"},
      {"2026/2/29", "no such day 2026/2/29"},
      {"2100-02-29", "no such day 2100/2/29"},
      {"20260230", "no such day 2026/2/30"},
      {"2026年2月30日", "no such day 2026/2/30"},
      {"2026-13-01", "no such day 2026/13/1"},
      {"2026-00-10", "no such day 2026/0/10"},
      {"2026-04-31", "no such day 2026/4/31"},
      {"2026-04-00", "no such day 2026/4/0"},
      {"", "not a date"},
      {"today", "not a date"},
      {"26-2-17", "not a date"},  // a two-digit year says no century
      {"2026-2", "not a date"},
      {"2026", "not a date"},
      {"2026-2/17", "not a date"},  // two separators
      {"2026-2-17-", "not a date"},
      {"2026-123-1", "not a date"},
      {"2026-2-1x", "not a date"},
      {"2026 2 17", "not a date"},
      {"202602171", "not a date"},
      {"2026021", "not a date"},
      {"12/17/2026", "not a date"},  // month first
      {"17.2.2026", "not a date"},   // day first
      {"2026年2月", "not a date"},
      {"2026年2月17日日", "not a date"},
      {"-2026-02-17", "not a date"},
      {"2026-+2-17", "not a date"},
  };
  // Written like the first table, so a refusal that became a date shows up as that date's text.
  for (const auto& c : cases) EXPECT_EQ(Shown(ReadWrittenDate(c.text)), c.read) << c.text;
}

}  // namespace
}  // namespace qorvane
