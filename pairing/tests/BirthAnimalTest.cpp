// The animal of a birth typed as a year or a date.
#include <gtest/gtest.h>

#include <string>

#include "pairing/AnimalNames.h"
#include "pairing/BirthAnimal.h"

using namespace qorvane;

namespace {

std::string AnimalOf(const std::string& typed) {
  const auto animal = BirthAnimal(typed);
  return animal ? std::string(kAnimalNames.at(*animal)) : std::string("<none>");
}

}  // namespace

TEST(BirthAnimal, AYearIsTheLunarYearOfThatNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"1984", "鼠"}, {"1990", "马"}, {"2008", "鼠"}, {"1972", "鼠"}, {"1971", "猪"},
      {"1901", "牛"}, {"2050", "马"}, {"1900", "鼠"}, {"2200", "鼠"}, {"2051", "羊"}, {" 1984\t", "鼠"},
      {"１９８４", "鼠"}, {"\u3000１９９０\u3000", "马"},  // as a Chinese input method types them
  };
  for (const auto& [typed, animal] : cases) EXPECT_EQ(AnimalOf(typed), animal) << typed;
}

// Every year of the engine's tables has its 正月初一 and the animal of the
// twelve-year cycle, 1972 being a year of the rat.
TEST(BirthAnimal, EveryYearOfTheCalendarHasItsCycleAnimal) {
  for (int year = kBirthFirstYear; year <= kBirthLastYear; ++year) {
    const auto animal = BirthAnimal(std::to_string(year));
    ASSERT_TRUE(animal) << year;
    EXPECT_EQ(*animal, static_cast<std::size_t>(((year - 1972) % 12 + 12) % 12)) << year;
  }
}

// A date counts by the lunar year it lies in: before 正月初一 it still has
// the previous year's animal.
TEST(BirthAnimal, ADateBeforeTheLunarNewYearHasThePreviousAnimal) {
  const std::pair<const char*, const char*> cases[] = {
      {"2008-02-06", "猪"},  // 除夕
      {"2008-02-07", "鼠"},  // 正月初一
      {"1984-01-15", "猪"},  // 1984's new year came on 2 February
      {"1984-2-2", "鼠"},    // month and day may have one digit
      {"1984-12-31", "鼠"},
      {"1901-01-01", "鼠"},  // still the lunar year 1900
      {"1900-01-30", "猪"},  // the lunar year 1899, whose 正月 the calendar does not hold
      {"2050-12-31", "马"},
      {"2051-02-10", "马"},
      {"2200-12-31", "鼠"},
      {"2000-02-29", "龙"},
      {"1984/01/15", "猪"},   // every form a date may be written in
      {"1984年2月2日", "鼠"},
      {"19840202", "鼠"},
  };
  for (const auto& [typed, animal] : cases) EXPECT_EQ(AnimalOf(typed), animal) << typed;
}

TEST(BirthAnimal, AnythingElseHasNoAnimal) {
  for (const char* typed : {"", "  ", "84", "19840", "1899", "2201", "-1984", "+1984", "1984-01", "1984-01-",
                            "1984-13-01", "1984-02-30", "1985-02-29", "1984-001-01", "1984/01-15",
                            "1984-01-15-01", "1899-12-31", "2201-01-01", "１９８", "鼠", "1984年"}) {
    EXPECT_EQ(AnimalOf(typed), "<none>") << typed;
  }
}
