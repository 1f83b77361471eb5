#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "calendar/LunarYearTable.h"

namespace qorvane {

// The years whose births the calendar engine can place: those of its tables.
inline constexpr int kBirthFirstYear = LunarTableFirstYear;
inline constexpr int kBirthLastYear = LunarTableLastYear;

// The animal (index of kAnimalNames) of a birth typed, blanks around it
// allowed, as
//   - a year, "1984": the lunar year of that number, whose animal is the
//     animal of its 正月初一;
//   - a date in any form ReadWrittenDate takes ("1984-01-15", "1984/1/15",
//     "1984年1月15日", …): the animal of that day by ZodiacAnimal, so that a
//     birth in January or February before the lunar New Year has the
//     previous year's animal.
// Nothing for any other text, a date that does not exist, or a year outside
// kBirthFirstYear-kBirthLastYear.
std::optional<std::size_t> BirthAnimal(std::string_view typed);

}  // namespace qorvane
