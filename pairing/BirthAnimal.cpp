#include "pairing/BirthAnimal.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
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
  // Typed as an input method types it: full-width digits and dashes count.
  const std::string number = TypedNumber(typed);
  const std::string_view text = number;
  const std::size_t firstDash = text.find('-');
  if (firstDash == std::string_view::npos) {
    const std::optional<int> lunarYear = Digits(text, 4, 4);
    if (!lunarYear || !InRange(*lunarYear)) return std::nullopt;
    return AnimalOfLunarYear(*lunarYear);
  }
  const std::size_t secondDash = text.find('-', firstDash + 1);
  if (secondDash == std::string_view::npos) return std::nullopt;
  const std::optional<int> y = Digits(text.substr(0, firstDash), 4, 4);
  const std::optional<int> m = Digits(text.substr(firstDash + 1, secondDash - firstDash - 1), 1, 2);
  const std::optional<int> d = Digits(text.substr(secondDash + 1), 1, 2);
  if (!y || !m || !d || !InRange(*y)) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  if (!date.ok()) return std::nullopt;
  return AnimalOf(date);
}

}  // namespace qorvane
