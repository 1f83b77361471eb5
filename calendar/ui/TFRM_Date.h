#pragma once
#include <QDialog>
#include <array>
#include <chrono>
#include <cstdint>

#include "calendar/ui/TodayClock.h"

class QLabel;

namespace qorvane {

class BevelLine;
class CellLabel;
class ClickableLabel;
class ShapeBox;
class UpDownSpinner;

// The perpetual month calendar: one Gregorian month of 1900-2200 as a grid of
// days, each with its lunar date, solar term or festival underneath, with the
// zodiac animal and the Western sign of the selected day. The texts come from
// the calendar core; this window owns only the layout, the state and the
// stepping through months.
//
// Everything the mouse does can be done from the keyboard: the arrow keys move
// the selected day (a day or a week, into the next month where needed), Page
// Up and Page Down step the month, with Ctrl the year, Home does what "今天"
// does and Escape closes. A screen reader hears each day by its full reading.
//
// A day's menu (a right click on it, or the Menu key or Shift+F10 on the
// selected day) exports its lunar date as a yearly event, or the festivals
// and solar terms of a run of years, to a file for other calendar programs.
//
// It closes when another window of the program becomes active; its own menu
// and export dialogs do not count as other windows. Closing hides
// it and lets go of its parent; it stays alive until the next opening deletes
// it, or until the application quits.
class TFRM_Date : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCellCount = 37;
  using CellArray = std::array<CellLabel*, kCellCount + 1>;  // [0] is unused

  explicit TFRM_Date(QWidget* parent = nullptr, TodayClock today = SystemToday);
  ~TFRM_Date() override;

  // Fills the header and the grid for the month of `date`, whose day is the
  // selected one.
  void DrawMonth(std::chrono::year_month_day date);

  // The window's components, named as the form names them, bottom of the
  // stacking order first. The cells are created last, so they lie on top.
  ShapeBox* Shape1 = nullptr;
  QLabel* Label20 = nullptr;  // year watermark
  QLabel* Label16 = nullptr;  // month watermark
  BevelLine* Bevel2 = nullptr;
  ShapeBox* Shape2 = nullptr;  // highlight of the selected day
  ClickableLabel* Label1 = nullptr;  // shown year
  QLabel* day1 = nullptr;   // hidden template of the day-number labels
  QLabel* Cnday = nullptr;  // hidden template of the lunar-text labels
  BevelLine* Bevel1 = nullptr;
  ClickableLabel* Label17 = nullptr;  // shown month
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  QLabel* Label21 = nullptr;  // zodiac animal
  QLabel* Label22 = nullptr;  // sign of the selected day
  UpDownSpinner* UpDown1 = nullptr;  // year
  UpDownSpinner* UpDown2 = nullptr;  // month
  ClickableLabel* StaticText1 = nullptr;  // "今天"
  CellArray DayCells{};
  CellArray LunarCells{};

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 public slots:
  void done(int result) override;

 private:
  void BuildDesignTimeComponents();
  void BuildWeekdayRows();
  void BuildDayCells();
  // Resets the colours and fonts of all cells.
  void ResetCells();
  void HideCellsOutside(int firstShown, int lastShown);
  // Fills one cell; true when its day label got a new reading, which a
  // screen reader is told of at once only with `tellReading`.
  bool FillCell(int cell, std::chrono::year_month_day cellDate, bool selected, bool tellReading);
  void StoreSelectedDate();
  void NameHeader(int year, unsigned month);

  // The keyboard's ways through the calendar.
  void MoveSelectionBy(int days);
  void StepMonthsBy(int months);
  void StepYearsBy(int years);
  void ShowSteppedMonth(int year, unsigned month);
  // The day-number label of day `day` of the shown month.
  CellLabel* DayCellOf(int day) const;
  // Marks the cell as the selected one. It alone of the cells takes the focus
  // by Tab; with `takeFocus` (the grid had the focus) it takes it at once.
  void MarkSelectedCell(CellLabel* cell, bool takeFocus);
  bool GridHasFocus() const;
  void UpdateFocusMark();

  // The menu of day `day` of the shown month, at a point of the screen.
  void ShowDayMenu(int day, QPoint globalPosition);
  void ExportAnniversary(std::chrono::year_month_day date);
  void ExportFestivalsAndTerms();
  // Whether `window` is one of the calendar's own: its menu, its dialogs and
  // the windows they open.
  bool OwnsWindow(const QWidget* window) const;

  void FormCreate();
  void FormShow();
  void FormDeactivate();
  void FormClose();
  void UpDown1Click();
  void UpDown2Click();
  void Label1Click();
  void Label17Click();
  void CnDayMouseDown(CellLabel* label);
  void ChnDateMouseDown(CellLabel* label);
  void CnDayClick(CellLabel* label);
  void CHnDayClick(CellLabel* label);
  void StaticText1Click();

  TodayClock today_;
  std::chrono::year_month_day CurrentDate;
  std::uint16_t ShownYear = 0;
  std::uint16_t ShownMonth = 0;
  // May exceed the shown month's length: it is cut back only when a month is
  // drawn, so a 31st chosen in January is the 31st again in March.
  std::uint16_t SelectedDay = 0;
  CellLabel* selectedCell_ = nullptr;
  QMetaObject::Connection focusWatch_;
  // Set by the first key: the focus mark of the grid shows only from then on,
  // so the calendar looks to a user of the mouse as it always has.
  bool keyboardInUse_ = false;
  bool dayMenuOpen_ = false;
};

}  // namespace qorvane
