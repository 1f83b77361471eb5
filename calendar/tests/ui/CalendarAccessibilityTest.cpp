// What a screen reader learns of the calendar: each day by its full reading,
// which day is selected, and what the captions and spinners are for.
#include <QAccessible>
#include <QTest>
#include <QToolButton>

#include "CalendarDialogFixture.h"

namespace qorvane::calendar_test {
namespace {

class CalendarAccessibilityTest : public CalendarDialogTest {
 protected:
  static QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr);
    return face;
  }
  static QString Name(QWidget* widget) {
    QAccessibleInterface* face = Accessible(widget);
    return face ? face->text(QAccessible::Name) : QString();
  }
  QAccessibleInterface* DayCell(int day) { return Accessible(dialog().DayCells[CellOfDay(day)]); }

  // The days whose cells say they are selected.
  std::vector<int> SelectedDays() {
    std::vector<int> days;
    for (int day = 1; CellOfDay(day) != 0; ++day) {
      if (DayCell(day)->state().selected) days.push_back(day);
    }
    return days;
  }
};

TEST_F(CalendarAccessibilityTest, ADayIsNamedByItsFullReadingAfterAMonthChange) {
  Open(Date(2008, 1, 15));
  StepUp(dialog().UpDown2);
  QAccessibleInterface* cell = DayCell(7);
  EXPECT_EQ(cell->text(QAccessible::Name), "2008年2月7日 星期四 正月初一 春节");
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_TRUE(cell->state().selectable);
  EXPECT_EQ(DayCell(15)->text(QAccessible::Name), "2008年2月15日 星期五 正月初九");
  // The same label carries another day after the next step.
  const int cellOf7February = CellOfDay(7);
  StepUp(dialog().UpDown1);  // February 2009 begins on a Sunday, not a Friday
  EXPECT_EQ(Name(dialog().DayCells[cellOf7February]), "2009年2月12日 星期四 正月十八");
}

// A solar term's hour and minute have no room in the grid: the day's cell
// gives them on hovering and as its description.
TEST_F(CalendarAccessibilityTest, ADayWithASolarTermTellsTheTermsTime) {
  Open(Date(2026, 12, 1));
  EXPECT_EQ(DayCell(22)->text(QAccessible::Description), "冬至 04:50");
  EXPECT_EQ(dialog().DayCells[CellOfDay(22)]->toolTip(), "冬至 04:50");
  EXPECT_EQ(dialog().LunarCells[CellOfDay(22)]->toolTip(), "冬至 04:50");
  EXPECT_EQ(DayCell(21)->text(QAccessible::Description), "");
  EXPECT_EQ(dialog().DayCells[CellOfDay(21)]->toolTip(), "");
  // After a step the labels tell the new month's terms, and no old ones.
  StepDown(dialog().UpDown2);  // November 2026: 立冬 on the 7th, 小雪 on the 22nd
  EXPECT_EQ(dialog().DayCells[CellOfDay(7)]->toolTip(), "立冬 17:52");
  EXPECT_EQ(dialog().DayCells[CellOfDay(21)]->toolTip(), "");
  EXPECT_EQ(DayCell(22)->text(QAccessible::Description), "小雪 15:23");
}

TEST_F(CalendarAccessibilityTest, OnlyTheSelectedDayIsMarkedSelected) {
  Open(Date(2008, 1, 31));
  EXPECT_EQ(SelectedDays(), std::vector<int>{31});
  StepUp(dialog().UpDown2);  // the 31st is shown as the 29th in February
  EXPECT_EQ(SelectedDays(), std::vector<int>{29});
  Click(dialog().LunarCells[CellOfDay(7)]);  // a click marks the day clicked
  EXPECT_EQ(SelectedDays(), std::vector<int>{7});
  QApplication::setActiveWindow(&dialog());
  Press(Qt::Key_Right);
  EXPECT_EQ(SelectedDays(), std::vector<int>{8});
  EXPECT_TRUE(DayCell(8)->state().focused);
  Press(Qt::Key_Home);
  EXPECT_EQ(SelectedDays(), std::vector<int>{31});
}

TEST_F(CalendarAccessibilityTest, CaptionsAndSpinnersAreNamedByWhatTheyDo) {
  Open(Date(2008, 2, 6));
  EXPECT_EQ(Name(dialog().Label1), "2008年，单击改变年份");
  EXPECT_EQ(Name(dialog().Label17), "2月，单击改变月份");
  EXPECT_EQ(Name(dialog().Label21), "生肖：亥猪");
  EXPECT_EQ(Name(dialog().Label22), "星座：水瓶座");

  struct SpinnerNames {
    UpDownSpinner* spinner;
    const char* name;
    const char* up;
    const char* down;
    int value;
  };
  for (const SpinnerNames& s : {SpinnerNames{dialog().UpDown1, "改变年份", "下一年", "上一年", 2008},
                                SpinnerNames{dialog().UpDown2, "改变月份", "下一月", "上一月", 2}}) {
    QAccessibleInterface* spinner = Accessible(s.spinner);
    EXPECT_EQ(spinner->text(QAccessible::Name), s.name);
    EXPECT_EQ(spinner->role(), QAccessible::SpinBox);
    EXPECT_TRUE(spinner->state().focusable);
    ASSERT_NE(spinner->valueInterface(), nullptr);
    EXPECT_EQ(spinner->valueInterface()->currentValue().toInt(), s.value);
    EXPECT_EQ(Name(s.spinner->upButton()), s.up);
    EXPECT_EQ(Name(s.spinner->downButton()), s.down);
  }
}

TEST_F(CalendarAccessibilityTest, ASpinnerSetByAnAssistiveToolRedrawsAndStaysInRange) {
  Open(Date(2008, 2, 6));
  QAccessibleValueInterface* year = Accessible(dialog().UpDown1)->valueInterface();
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->minimumValue().toInt(), 1900);
  EXPECT_EQ(year->maximumValue().toInt(), 2200);
  year->setCurrentValue(2009);
  EXPECT_EQ(dialog().Label1->text(), "2009");
  EXPECT_EQ(Name(dialog().Label1), "2009年，单击改变年份");
  year->setCurrentValue(3000);
  EXPECT_EQ(dialog().Label1->text(), "2200");
  QAccessibleActionInterface* month = Accessible(dialog().UpDown2)->actionInterface();
  ASSERT_NE(month, nullptr);
  month->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(dialog().Label17->text(), "3");
  EXPECT_EQ(Name(dialog().Label17), "3月，单击改变月份");
}

}  // namespace
}  // namespace qorvane::calendar_test
