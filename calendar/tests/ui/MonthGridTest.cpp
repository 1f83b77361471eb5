// The date arithmetic under the grid: month lengths by the Gregorian leap
// rule, a chosen day cut back to a shorter month, and the cell of the 1st.
#include <gtest/gtest.h>

#include "calendar/ui/MonthGrid.h"

namespace qorvane {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// The February rows cover each branch of the leap rule: divisible by 4 (2008), by 100 but not 400
// (1900, 2200), and by 400 (2000).
TEST(MonthLength, FollowsTheGregorianLeapRule) {
  struct Case {
    int year;
    unsigned month;
    int length;
  };
  for (const Case& c : {Case{2008, 2, 29}, Case{2009, 2, 28}, Case{1900, 2, 28}, Case{2000, 2, 29},
                        Case{2200, 2, 28}, Case{2008, 4, 30}, Case{2008, 12, 31}, Case{2008, 1, 31}}) {
    // The streamed year and month name the failing row, since one loop checks them all.
    EXPECT_EQ(MonthLength(c.year, c.month), c.length) << c.year << "-" << c.month;
  }
}

// Only a day past the month's end changes; 2008-03-31 and 2008-03-06 come back unchanged.
TEST(ClampedDate, CutsTheDayBackToTheMonthsLengthOnly) {
  EXPECT_EQ(ClampedDate(2008, 2, 31), year{2008} / month{2} / day{29});
  EXPECT_EQ(ClampedDate(2009, 2, 31), year{2009} / month{2} / day{28});
  EXPECT_EQ(ClampedDate(2008, 4, 31), year{2008} / month{4} / day{30});
  EXPECT_EQ(ClampedDate(2008, 3, 31), year{2008} / month{3} / day{31});
  EXPECT_EQ(ClampedDate(2008, 3, 6), year{2008} / month{3} / day{6});
}

// Cells count from 1 at Sunday, so a month starting on Saturday gets 7. The 1899 row shows that
// the function itself has no year bounds.
TEST(FirstCellOfMonth, IsTheWeekdayOfTheFirstCountedFromSunday) {
  EXPECT_EQ(FirstCellOfMonth(2009, 2), 1);   // Sunday
  EXPECT_EQ(FirstCellOfMonth(2014, 3), 7);   // Saturday
  EXPECT_EQ(FirstCellOfMonth(2008, 2), 6);   // Friday
  EXPECT_EQ(FirstCellOfMonth(1899, 12), 6);  // Friday, before the calendar's years
}

// The keys' steps: across months and years, and never out of 1900-2200.
TEST(KeySteps, DayStepsCrossMonthsAndStopAtTheEndsOfTheTables) {
  struct Case {
    std::chrono::year_month_day from;
    int days;
    std::chrono::year_month_day to;
  };
  // 2008-02-29 plus one enters March of a leap year, and 2008-12-28 plus seven enters 2009. The
  // 1900 and 2200 rows stop at the end instead of wrapping. 2260-10-15 minus one gives 2200-12-31,
  // not 2260-10-14, because the result is clamped.
  const Case cases[] = {
      {year{2008} / 2 / 6, +1, year{2008} / 2 / 7},
      {year{2008} / 2 / 29, +1, year{2008} / 3 / 1},
      {year{2008} / 3 / 1, -1, year{2008} / 2 / 29},
      {year{2008} / 2 / 3, -7, year{2008} / 1 / 27},
      {year{2008} / 12 / 28, +7, year{2009} / 1 / 4},
      {year{1900} / 1 / 1, -1, year{1900} / 1 / 1},
      {year{1900} / 1 / 5, -7, year{1900} / 1 / 1},
      {year{2200} / 12 / 31, +1, year{2200} / 12 / 31},
      {year{2200} / 12 / 28, +7, year{2200} / 12 / 31},
      {year{2260} / 10 / 15, -1, year{2200} / 12 / 31},  // a clock far off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayStepped(c.from, c.days), c.to)
        << static_cast<int>(c.from.year()) << "-" << static_cast<unsigned>(c.from.month()) << "-"
        << static_cast<unsigned>(c.from.day()) << " by " << c.days;
  }
}

// Plus 12 keeps the month and moves a year. 1890-03 plus one is clamped up to 1900-01, because its
// month index falls below the first one.
TEST(KeySteps, MonthAndYearStepsCrossTheTurnOfTheYearAndStopAtTheEnds) {
  EXPECT_EQ(MonthStepped(2008, 12, +1), year{2009} / month{1});
  EXPECT_EQ(MonthStepped(2008, 1, -1), year{2007} / month{12});
  EXPECT_EQ(MonthStepped(2008, 2, +12), year{2009} / month{2});
  EXPECT_EQ(MonthStepped(1900, 1, -1), year{1900} / month{1});
  EXPECT_EQ(MonthStepped(2200, 12, +1), year{2200} / month{12});
  EXPECT_EQ(MonthStepped(2260, 10, -1), year{2200} / month{12});
  EXPECT_EQ(MonthStepped(1890, 3, +1), year{1900} / month{1});

  // YearStepped clamps the sum, so 2260 minus one gives 2200, not 2259.
  EXPECT_EQ(YearStepped(2008, +1), 2009);
  EXPECT_EQ(YearStepped(1900, -1), 1900);
  EXPECT_EQ(YearStepped(2200, +1), 2200);
  EXPECT_EQ(YearStepped(2260, -1), 2200);
}

}  // namespace
}  // namespace qorvane
