/*
 * Implements the fixture that opens the calendar on a test-set clock and finds days by what the
 * grid shows. Open must run before any lookup, since dialog_ stays empty until then. Lookups walk
 * cells 1 to kCellCount and use 0 for "no visible cell shows this day". LunarText and LunarColour
 * turn that 0 into a placeholder string or an invalid QColor.
 */
#include "CalendarDialogFixture.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>


namespace qorvane::calendar_test {

std::chrono::year_month_day Date(int year, unsigned month, unsigned day) {
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
}

QColor FontColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Destroys the dialog while the fixture, which its clock lambda points into, still exists.
void CalendarDialogTest::TearDown() { dialog_.reset(); }

TFRM_Date& CalendarDialogTest::Open(std::chrono::year_month_day today) {
  today_ = today;
  // The lambda captures this rather than the date, so each call reads today_ as it is then, and a
  // test may change it after opening.
  dialog_ = std::make_unique<TFRM_Date>(nullptr, [this] { return today_; });
  dialog_->show();
  return *dialog_;
}

TFRM_Date& CalendarDialogTest::OpenActive(std::chrono::year_month_day today) {
  Open(today);
  QApplication::setActiveWindow(dialog_.get());
  return *dialog_;
}

// The focus widget is looked up again before every press, because a key may move the focus. A
// failed ASSERT returns from Press and skips the presses still left.
void CalendarDialogTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers, int times) const {
  for (int press = 0; press < times; ++press) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    QTest::keyClick(target, key, modifiers);
  }
}

QWidget* CalendarDialogTest::Focused() const { return QApplication::focusWidget(); }

std::vector<int> CalendarDialogTest::VisibleCells() const {
  std::vector<int> cells;
  // Cells count from 1, so index 0 is never a cell and can stand for "none".
  for (int cell = 1; cell <= TFRM_Date::kCellCount; ++cell) {
    const bool dayShown = dialog_->DayCells[cell]->isVisible();
    EXPECT_EQ(dayShown, dialog_->LunarCells[cell]->isVisible()) << "the two labels of cell " << cell;
    if (dayShown) cells.push_back(cell);
  }
  return cells;
}

int CalendarDialogTest::CellOfDay(int day) const {
  for (int cell = 1; cell <= TFRM_Date::kCellCount; ++cell) {
    const CellLabel* label = dialog_->DayCells[cell];
    // Only shown cells count, and the first shown cell whose text equals the number wins.
    if (label->isVisible() && label->text() == QString::number(day)) return cell;
  }
  return 0;
}

QString CalendarDialogTest::LunarText(int day) const {
  const int cell = CellOfDay(day);
  return cell == 0 ? QStringLiteral("<day not shown>") : dialog_->LunarCells[cell]->text();
}

QColor CalendarDialogTest::LunarColour(int day) const {
  const int cell = CellOfDay(day);
  return cell == 0 ? QColor() : FontColour(dialog_->LunarCells[cell]);
}

QPoint CalendarDialogTest::HighlightPlaceOf(int cell) const {
  return dialog_->DayCells[cell]->pos() + QPoint(-1, 1);
}

QPoint CalendarDialogTest::HighlightPlace() const { return dialog_->Shape2->pos(); }

void CalendarDialogTest::Click(QWidget* widget) const { QTest::mouseClick(widget, Qt::LeftButton); }

void CalendarDialogTest::StepUp(UpDownSpinner* spinner) const { Click(spinner->upButton()); }

void CalendarDialogTest::StepDown(UpDownSpinner* spinner) const { Click(spinner->downButton()); }

}  // namespace qorvane::calendar_test
