// The calendar driven from the keyboard alone: the arrows on the grid, the
// page keys, Home and Escape anywhere, and the spinners reached by Tab.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <string>

#include "CalendarDialogFixture.h"

namespace qorvane::calendar_test {
namespace {

class CalendarKeyboardTest : public CalendarDialogTest {
 protected:
  // The day the grid shows selected, with the keyboard on it.
  void ExpectSelected(const char* year, const char* month, int day) {
    EXPECT_EQ(dialog().Label1->text(), year);
    EXPECT_EQ(dialog().Label17->text(), month);
    EXPECT_EQ(dialog().UpDown1->position(), QString(year).toInt());
    EXPECT_EQ(dialog().UpDown2->position(), QString(month).toInt());
    const int cell = CellOfDay(day);
    ASSERT_NE(cell, 0) << "day " << day << " is not shown";
    EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(cell)) << "day " << day;
    EXPECT_EQ(Focused(), dialog().DayCells[cell])
        << "the keyboard is not on day " << day << " but on "
        << (Focused() ? Focused()->metaObject()->className() : "nothing");
  }

  // Presses Tab until `widget` has the focus; false if it never does.
  bool TabTo(QWidget* widget) {
    for (int press = 0; press < 12 && Focused() != widget; ++press) Press(Qt::Key_Tab);
    return Focused() == widget;
  }
};

TEST_F(CalendarKeyboardTest, OpensWithTheKeyboardOnTheSelectedDayMarkedOnceAKeyIsUsed) {
  OpenActive(Date(2008, 2, 6));
  ExpectSelected("2008", "2", 6);
  // A user of the mouse sees the calendar as it always was ...
  EXPECT_FALSE(dialog().Shape2->hasFocusMark());
  Click(dialog().DayCells[CellOfDay(8)]);
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  EXPECT_FALSE(dialog().Shape2->hasFocusMark());
  // ... and the first key shows where the keyboard is.
  Press(Qt::Key_PageUp);
  EXPECT_TRUE(dialog().Shape2->hasFocusMark());
  ExpectSelected("2008", "1", 8);
  // Only the selected day is a stop for Tab, so Tab leaves the grid at once.
  int stops = 0;
  for (int cell = 1; cell <= TFRM_Date::kCellCount; ++cell) {
    stops += dialog().DayCells[cell]->focusPolicy() != Qt::NoFocus;
    EXPECT_EQ(dialog().LunarCells[cell]->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(stops, 1);
  ASSERT_TRUE(TabTo(dialog().UpDown2));
  EXPECT_FALSE(dialog().Shape2->hasFocusMark());
}

struct ArrowCase {
  const char* name;
  std::chrono::year_month_day from;
  Qt::Key key;
  const char* year;
  const char* month;
  int day;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class ArrowKeyTest : public CalendarKeyboardTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeyTest, MovesTheSelectedDayIntoTheNeighbouringMonthWhereNeeded) {
  const ArrowCase c = GetParam();
  OpenActive(c.from);
  Press(c.key);
  ExpectSelected(c.year, c.month, c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeyTest,
    ::testing::Values(ArrowCase{"RightADay", Date(2008, 2, 6), Qt::Key_Right, "2008", "2", 7},
                      ArrowCase{"LeftIntoFebruaryOfALeapYear", Date(2008, 3, 1), Qt::Key_Left, "2008", "2", 29},
                      ArrowCase{"UpAWeekIntoJanuary", Date(2008, 2, 3), Qt::Key_Up, "2008", "1", 27},
                      ArrowCase{"DownAWeekIntoTheNextYear", Date(2008, 12, 28), Qt::Key_Down, "2009", "1", 4},
                      ArrowCase{"DownAWeek", Date(2008, 2, 6), Qt::Key_Down, "2008", "2", 13},
                      ArrowCase{"LeftStopsAtTheFirstDay", Date(1900, 1, 1), Qt::Key_Left, "1900", "1", 1},
                      ArrowCase{"UpStopsAtTheFirstDay", Date(1900, 1, 5), Qt::Key_Up, "1900", "1", 1},
                      ArrowCase{"RightStopsAtTheLastDay", Date(2200, 12, 31), Qt::Key_Right, "2200", "12", 31},
                      ArrowCase{"DownStopsAtTheLastDay", Date(2200, 12, 28), Qt::Key_Down, "2200", "12", 31},
                      ArrowCase{"FromAClockFarOffIntoTheTables", Date(2260, 10, 15), Qt::Key_Left, "2200", "12",
                                31}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarKeyboardTest, AnArrowRedrawsAsASpinnerStepDoes) {
  OpenActive(Date(2008, 2, 6));
  Press(Qt::Key_Right);
  // The animal and the sign follow the day at once, unlike after a click.
  EXPECT_EQ(dialog().Label21->text(), "子鼠");
  EXPECT_EQ(dialog().Label22->text(), "水瓶座");
  Press(Qt::Key_Down, Qt::NoModifier, 2);  // 21 February
  EXPECT_EQ(dialog().Label22->text(), "双鱼座");
  // The day reached is the dialog's day: a step of the month spinner keeps it.
  StepUp(dialog().UpDown2);
  StepDown(dialog().UpDown2);
  ExpectSelected("2008", "2", 21);
}

TEST_F(CalendarKeyboardTest, PageKeysStepTheMonthAndWithControlTheYearKeepingTheDay) {
  OpenActive(Date(2008, 1, 31));
  Press(Qt::Key_PageDown);
  ExpectSelected("2008", "2", 29);  // cut back while February is shown ...
  Press(Qt::Key_PageDown);
  ExpectSelected("2008", "3", 31);  // ... and the 31st again in March
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  ExpectSelected("2007", "3", 31);
  Press(Qt::Key_PageDown, Qt::ControlModifier, 2);
  ExpectSelected("2009", "3", 31);
  Press(Qt::Key_PageUp, Qt::NoModifier, 3);
  ExpectSelected("2008", "12", 31);  // across the turn of the year
  Press(Qt::Key_PageDown);
  ExpectSelected("2009", "1", 31);
}

struct PageEnd {
  const char* name;
  std::chrono::year_month_day from;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PageEnd& c, std::ostream* out) { *out << c.name; }

class PageEndTest : public CalendarKeyboardTest, public ::testing::WithParamInterface<PageEnd> {};

TEST_P(PageEndTest, StepsPastTheEndOfTheTablesStayWhereTheyAre) {
  const PageEnd c = GetParam();
  OpenActive(c.from);
  Press(c.key, c.modifiers, 3);
  const QString year = QString::number(static_cast<int>(c.from.year()));
  const QString month = QString::number(static_cast<unsigned>(c.from.month()));
  ExpectSelected(year.toLatin1().constData(), month.toLatin1().constData(),
                 static_cast<int>(static_cast<unsigned>(c.from.day())));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PageEndTest,
    ::testing::Values(PageEnd{"MonthBeforeJanuary1900", Date(1900, 1, 20), Qt::Key_PageUp, Qt::NoModifier},
                      PageEnd{"MonthAfterDecember2200", Date(2200, 12, 20), Qt::Key_PageDown, Qt::NoModifier},
                      PageEnd{"YearBefore1900KeepsTheMonth", Date(1900, 5, 10), Qt::Key_PageUp, Qt::ControlModifier},
                      PageEnd{"YearAfter2200KeepsTheMonth", Date(2200, 5, 10), Qt::Key_PageDown,
                              Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarKeyboardTest, HomeReturnsToTodayAndEscapeCloses) {
  OpenActive(Date(2008, 2, 6));
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  Press(Qt::Key_Right, Qt::NoModifier, 3);
  Press(Qt::Key_Home);
  ExpectSelected("2008", "2", 6);
  EXPECT_EQ(dialog().Label21->text(), "亥猪");
  Press(Qt::Key_Escape);
  EXPECT_TRUE(dialog().isHidden());
}

TEST_F(CalendarKeyboardTest, TabReachesBothSpinnersAndTheArrowKeysStepThem) {
  OpenActive(Date(2008, 2, 6));
  ASSERT_TRUE(TabTo(dialog().UpDown2));
  Press(Qt::Key_Up);
  EXPECT_EQ(dialog().Label17->text(), "3");
  Press(Qt::Key_Left);  // no day moves while the keyboard is on a spinner
  EXPECT_EQ(HighlightPlace(), HighlightPlaceOf(CellOfDay(6)));
  Press(Qt::Key_Up, Qt::NoModifier, 12);
  EXPECT_EQ(dialog().Label17->text(), "12");  // the month spinner stops at 12
  EXPECT_EQ(dialog().Label1->text(), "2008");
  ASSERT_TRUE(TabTo(dialog().UpDown1));
  Press(Qt::Key_Down);
  EXPECT_EQ(dialog().Label1->text(), "2007");
  Press(Qt::Key_PageUp);  // the page keys work from a spinner too
  EXPECT_EQ(dialog().Label17->text(), "11");
  // Tab comes back to the grid on the selected day.
  ASSERT_TRUE(TabTo(dialog().DayCells[CellOfDay(6)]));
  EXPECT_TRUE(dialog().Shape2->hasFocusMark());
  Press(Qt::Key_Right);
  ExpectSelected("2007", "11", 7);
}

TEST_F(CalendarKeyboardTest, TheMouseTakesNoFocusAndAClickedDayIsWhereTheArrowsStart) {
  OpenActive(Date(2008, 2, 6));
  StepUp(dialog().UpDown2);  // March 2008, the 6th
  EXPECT_EQ(Focused(), dialog().DayCells[CellOfDay(6)]);
  Click(dialog().LunarCells[CellOfDay(20)]);
  EXPECT_EQ(Focused(), dialog().DayCells[CellOfDay(20)]);
  EXPECT_EQ(dialog().Label22->text(), "双鱼座") << "a click still redraws nothing";
  Press(Qt::Key_Right);
  ExpectSelected("2008", "3", 21);
  EXPECT_EQ(dialog().Label22->text(), "白羊座");
}

TEST_F(CalendarKeyboardTest, KeysAloneReachTheSpringFestivalOf2008FromAFixedToday) {
  OpenActive(Date(2026, 12, 12));
  Press(Qt::Key_PageUp, Qt::ControlModifier, 18);  // December 2008
  Press(Qt::Key_PageUp, Qt::NoModifier, 10);       // February 2008, the 12th
  Press(Qt::Key_Left, Qt::NoModifier, 5);
  ExpectSelected("2008", "2", 7);
  EXPECT_EQ(LunarText(7), "春节");
  EXPECT_EQ(dialog().Label21->text(), "子鼠");
  EXPECT_EQ(dialog().Label22->text(), "水瓶座");
  // The day reached is stored as the dialog's date: a spinner step away and
  // back comes back to it.
  StepDown(dialog().UpDown1);
  StepUp(dialog().UpDown1);
  ExpectSelected("2008", "2", 7);
}

}  // namespace
}  // namespace qorvane::calendar_test
