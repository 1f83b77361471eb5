#pragma once
#include <chrono>
#include <string_view>
#include <variant>

namespace qorvane {

// Why a written date was not read.
enum class WrittenDateProblem {
  NotADate,   // not one of the forms below
  NoSuchDay,  // a date in one of the forms that the calendar does not have (2026-02-30, 2026-13-01)
};

struct WrittenDateError {
  WrittenDateProblem problem;
  // For NoSuchDay, the numbers as written; 0 for NotADate.
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const WrittenDateError&) const = default;
};

// A Gregorian date as people write it: 2026-02-17, 2026-2-17, 2026/2/17,
// 2026.2.17 (one separator throughout), 20260217, or 2026年2月17日 (日 or
// 号 at the end, or neither). The year has four digits, month and day one or
// two. Full-width digits and separators, as a Chinese input method types
// them, count as ASCII ones; blanks around the date are ignored.
std::variant<std::chrono::year_month_day, WrittenDateError> ReadWrittenDate(std::string_view text);

}  // namespace qorvane
