// Stepping through months and years, choosing a day and coming back to today,
// done as a user does it: with the mouse.
#include <QTest>

#include "CalendarDialogFixture.h"

namespace qorvane::calendar_test {
namespace {

// The spinners start on the year and month of the fixture's today, 2008 and 2.
TEST_F(CalendarDialogTest, SpinnersStartOnTodaysYearAndMonthAndBothAreShown) {
  Open(Date(2008, 2, 6));
  EXPECT_EQ(dialog().UpDown1->position(), 2008);
  EXPECT_EQ(dialog().UpDown2->position(), 2);
  // The year range 1900 to 2200 is the span of the EdgeMonths cases in the grid tests.
  EXPECT_EQ(dialog().UpDown1->minimum(), 1900);
  EXPECT_EQ(dialog().UpDown1->maximum(), 2200);
  EXPECT_EQ(dialog().UpDown2->minimum(), 1);
  EXPECT_EQ(dialog().UpDown2->maximum(), 12);
  EXPECT_TRUE(dialog().UpDown1->isVisible());
  EXPECT_TRUE(dialog().UpDown2->isVisible());
}

// A click on Label1 leaves only UpDown1 shown, and a click on Label17 then swaps to UpDown2.
TEST_F(CalendarDialogTest, ClickingTheYearOrTheMonthShowsOnlyItsSpinner) {
  Open(Date(2008, 2, 6));
  Click(dialog().Label1);
  EXPECT_TRUE(dialog().UpDown1->isVisible());
  EXPECT_FALSE(dialog().UpDown2->isVisible());
  Click(dialog().Label17);
  EXPECT_FALSE(dialog().UpDown1->isVisible());
  EXPECT_TRUE(dialog().UpDown2->isVisible());
}

TEST_F(CalendarDialogTest, EachSpinnerStepRedrawsAtOnce) {
  Open(Date(2008, 2, 6));
  StepDown(dialog().UpDown1);
  EXPECT_EQ(dialog().Label1->text(), "2007");
  EXPECT_EQ(dialog().Label20->text(), "2007");
  EXPECT_EQ(dialog().Label21->text(), "戌狗");  // 6 February 2007 is still 腊月
  // With Sunday as cell 1, a Thursday 1st lands in cell 5.
  EXPECT_EQ(CellOfDay(1), 5);  // 1 February 2007 was a Thursday
  StepUp(dialog().UpDown2);
  EXPECT_EQ(dialog().Label17->text(), "3");
  // The month step keeps 2007, the year set by the step before it.
  EXPECT_EQ(dialog().Label16->text(), "3");
  EXPECT_EQ(dialog().Label1->text(), "2007");
}

// The selected 31st is only cut back for display: February 2008 highlights the 29th, March shows
// the 31st again, and a year step to March 2007 still keeps it.
TEST_F(CalendarDialogTest, SelectedDay31IsCutBackOnlyWhileAShorterMonthIsShown) {
  Open(Date(2008, 1, 31));
  StepUp(dialog().UpDown2);  // February 2008
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(29)));
  EXPECT_EQ(dialog().Label22->text(), "双鱼座");  // sign of 29 February
  StepUp(dialog().UpDown2);  // March 2008
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(31)));
  EXPECT_EQ(dialog().Label22->text(), "白羊座");  // sign of 31 March
  StepDown(dialog().UpDown1);  // March 2007
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(31)));
}

// One end of a spinner's range: yearSpinner picks UpDown1 or UpDown2, up gives the direction, and
// shownYear and shownMonth are the labels expected afterwards.
struct SpinnerLimit {
  const char* name;
  int year;
  unsigned month;
  bool yearSpinner;
  bool up;
  const char* shownYear;
  const char* shownMonth;
};

void PrintTo(const SpinnerLimit& limit, std::ostream* out) { *out << limit.name; }

class SpinnerLimitTest : public CalendarDialogTest, public ::testing::WithParamInterface<SpinnerLimit> {};

TEST_P(SpinnerLimitTest, StepPastTheEndOfTheRangeStaysAtTheEnd) {
  const SpinnerLimit limit = GetParam();
  // The 15th exists in every month, so the day plays no part in these cases.
  Open(Date(limit.year, limit.month, 15));
  UpDownSpinner* spinner = limit.yearSpinner ? dialog().UpDown1 : dialog().UpDown2;
  const int before = spinner->position();
  // Three steps past the end must not wrap: at month 12, stepping up neither goes to 1 nor changes
  // the year.
  for (int step = 0; step < 3; ++step) limit.up ? StepUp(spinner) : StepDown(spinner);
  EXPECT_EQ(spinner->position(), before);
  EXPECT_EQ(dialog().Label1->text(), limit.shownYear);
  EXPECT_EQ(dialog().Label17->text(), limit.shownMonth);
  // All four cases are in December or January, so 31 cells are expected.
  EXPECT_EQ(VisibleCells().size(), 31u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SpinnerLimitTest,
    ::testing::Values(SpinnerLimit{"YearAbove2200", 2200, 12, true, true, "2200", "12"},
                      SpinnerLimit{"YearBelow1900", 1900, 1, true, false, "1900", "1"},
                      SpinnerLimit{"MonthAbove12KeepsTheYear", 2008, 12, false, true, "2008", "12"},
                      SpinnerLimit{"MonthBelow1KeepsTheYear", 2008, 1, false, false, "2008", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarDialogTest, BothLabelsOfACellPutTheHighlightOnItsDayNumber) {
  Open(Date(2008, 2, 6));
  const int elsewhere = CellOfDay(15);
  // February 2008 starts in cell 6, so days 1, 7, 21 and 29 lie in cells 6, 12, 26 and 34, from
  // the first row used to the last.
  for (int day : {1, 7, 21, 29}) {
    const int cell = CellOfDay(day);
    SCOPED_TRACE(::testing::Message() << "day " << day << ", cell " << cell);
    Click(dialog().DayCells[cell]);
    EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(cell));
    // The highlight is first moved elsewhere so that the click on the lunar label has to bring it
    // back by itself.
    Click(dialog().DayCells[elsewhere]);
    Click(dialog().LunarCells[cell]);
    EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(cell));
  }
}

TEST_F(CalendarDialogTest, MouseDownMovesTheHighlightBeforeAnyClick) {
  Open(Date(2008, 2, 6));
  const int cell = CellOfDay(20);
  // A press with no release checks that the highlight follows the press alone.
  QTest::mousePress(dialog().LunarCells[cell], Qt::LeftButton);
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(cell));
  // A press that is never released stores no day: a redraw returns to the 6th.
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(6)));
}

// A click stores the day but does not redraw the header; a month step up and back does.
TEST_F(CalendarDialogTest, ADayClickStoresTheDayWithoutRedrawing) {
  Open(Date(2008, 2, 6));
  Click(dialog().DayCells[CellOfDay(7)]);
  // The animal and sign still belong to the 6th ...
  EXPECT_EQ(dialog().Label21->text(), "亥猪");
  EXPECT_EQ(dialog().Label22->text(), "水瓶座");
  // ... until the month is drawn again, now for the 7th.
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  // The animal changes because 2008-02-07 is 春节, as the grid tests expect.
  EXPECT_EQ(dialog().Label21->text(), "子鼠");
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(7)));
}

TEST_F(CalendarDialogTest, TheAnimalFollowsTheSelectedDayAcrossTheLunarNewYear) {
  // The dialog opens on the 20th, so each animal comes from the clicked day and not from today.
  Open(Date(2008, 2, 20));
  Click(dialog().LunarCells[CellOfDay(6)]);
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  EXPECT_EQ(dialog().Label21->text(), "亥猪");
  Click(dialog().LunarCells[CellOfDay(7)]);
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  EXPECT_EQ(dialog().Label21->text(), "子鼠");
}

TEST_F(CalendarDialogTest, TodayReturnsToTodaysMonthAndDay) {
  Open(Date(2008, 2, 6));
  StepUp(dialog().UpDown1);
  StepUp(dialog().UpDown2);
  Click(dialog().DayCells[CellOfDay(20)]);
  // A click on StaticText1 puts back the year, month, spinners, highlight and animal of today.
  Click(dialog().StaticText1);
  EXPECT_EQ(dialog().Label1->text(), "2008");
  EXPECT_EQ(dialog().Label17->text(), "2");
  EXPECT_EQ(dialog().UpDown1->position(), 2008);
  EXPECT_EQ(dialog().UpDown2->position(), 2);
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(6)));
  EXPECT_EQ(dialog().Label21->text(), "亥猪");
}

TEST_F(CalendarDialogTest, TodayAsksTheClockAgain) {
  Open(Date(2008, 2, 6));
  // today_ is the date the fixture's clock returns; changing it after Open shows that the click
  // reads the clock again instead of reusing the opening date.
  today_ = Date(2008, 3, 31);  // the dialog stayed open over a few weeks
  Click(dialog().StaticText1);
  EXPECT_EQ(dialog().Label17->text(), "3");
  // March 2008 begins in cell 7, so the 31st is in cell 7 + 31 - 1 = 37.
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(37));
  // The selection is today's day again: March 31 survives a step to April and back.
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(37));
}

TEST_F(CalendarDialogTest, TodayOutsideTheTablesCanStillBeSteppedFrom) {
  Open(Date(2260, 10, 15));
  // The spinner holds the nearest year it knows; the grid shows 2260.
  EXPECT_EQ(dialog().UpDown1->position(), 2200);
  EXPECT_EQ(dialog().Label1->text(), "2260");
  StepUp(dialog().UpDown2);  // November 2260: only the Gregorian festivals
  EXPECT_EQ(dialog().Label1->text(), "2260");
  // November 2260 is still outside the tables, so the 8th shows only its Gregorian festival and
  // the 9th nothing.
  EXPECT_EQ(LunarText(8), "记者日");
  EXPECT_EQ(LunarText(9), "");
  // The step goes down from the spinner's 2200, not from the shown 2260, which is why 2199 is
  // reached.
  StepDown(dialog().UpDown1);  // into the years the calendar knows
  EXPECT_EQ(dialog().Label1->text(), "2199");
  EXPECT_EQ(dialog().Label17->text(), "11");
  // Back inside the tables, plain days have lunar lines again.
  EXPECT_FALSE(LunarText(9).isEmpty());
}

}  // namespace
}  // namespace qorvane::calendar_test
