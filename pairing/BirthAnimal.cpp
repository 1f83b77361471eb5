#include "pairing/BirthAnimal.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <variant>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/WrittenDate.h"
#include "calendar/ZodiacAnimals.h"
#include "text/TypedText.h"

namespace qorvane {

namespace {

using namespace std::chrono;

// A number of `least` to `most` ASCII digits and nothing else.
std::optional<int> Digits(std::string_view text, std::size_t least, std::size_t most) {
  if (text.size() < least || text.size() > most) return std::nullopt;
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool InRange(int year) { return year >= kBirthFirstYear && year <= kBirthLastYear; }

// The index of an animal as ZodiacAnimal writes it ("子鼠" … "亥猪").
std::optional<std::size_t> AnimalOf(year_month_day date) {
  const std::string animal = ZodiacAnimal(date);
  const auto found = std::ranges::find(ZodiacAnimals, animal);
  if (found == ZodiacAnimals.end()) return std::nullopt;
  return static_cast<std::size_t>(found - ZodiacAnimals.begin());
}

// The lunar year Y begins with 正月初一 (lunar code 101), which falls between
// 21 January and 20 February of the Gregorian year Y.
std::optional<std::size_t> AnimalOfLunarYear(int lunarYear) {
  for (sys_days day = sys_days{year{lunarYear} / January / 1}; day < sys_days{year{lunarYear} / March / 1};
       day += days{1}) {
    if (GregorianToLunar(year_month_day{day}) == 101) return AnimalOf(year_month_day{day});
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> BirthAnimal(std::string_view typed) {
  // Typed as an input method types it: full-width digits and signs count.
  const std::string text = TypedAscii(typed);
  if (const std::optional<int> lunarYear = Digits(text, 4, 4)) {
    if (!InRange(*lunarYear)) return std::nullopt;
    return AnimalOfLunarYear(*lunarYear);
  }
  const std::variant<year_month_day, WrittenDateError> written = ReadWrittenDate(text);
  const year_month_day* date = std::get_if<year_month_day>(&written);
  if (date == nullptr || !InRange(static_cast<int>(date->year()))) return std::nullopt;
  return AnimalOf(*date);
}

}  // namespace qorvane
