#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "calendar/BoyGirlChart.h"

namespace qorvane {

// One sheet of the boy-or-girl chart drawn from the chart table: the mother's
// ages `firstAge`…`lastAge` across, the lunar months 1月–12月 down, 男 or 女
// where they cross.
//
// Tab reaches the sheet (a click does not, so the mouse finds it as before);
// the arrow keys then walk its cells, Home and End go to the ends of a row,
// and the current cell is framed. A screen reader sees the sheet as a table
// with the ages and the months as its headers.
class BoyGirlChartView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kMonthCount = 12;

  explicit BoyGirlChartView(const BoyGirlChartSheet& sheet, QWidget* parent = nullptr);

  int firstAge() const { return firstAge_; }
  int lastAge() const { return lastAge_; }
  int ageCount() const { return lastAge_ - firstAge_ + 1; }
  const QString& title() const { return title_; }
  // The texts drawn in the grid, row by row: the age row, then one row per
  // month; the same grid that qorvane-cli prints.
  const std::vector<QStringList>& grid() const { return grid_; }

  // The cell the keyboard is on: a month 1-12 and an age of this sheet.
  int currentMonth() const { return currentMonth_; }
  int currentAge() const { return currentAge_; }
  void setCurrentCell(int month, int age);

  // Where a cell of the drawn grid lies: row 0 is the row of the ages and
  // column 0 the column of the months; row m, column c is month m at age
  // firstAge + c - 1.
  QRectF GridCellRect(int gridRow, int gridColumn) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The grid's frame below the title.
  struct Layout {
    QRectF area;
    double top;
    double headWidth;
    double cellWidth;
    double cellHeight;
  };
  Layout GridLayout() const;
  void AnnounceCurrentCell();

  QString title_;
  int firstAge_;
  int lastAge_;
  std::vector<QStringList> grid_;
  int currentMonth_ = 1;
  int currentAge_;
};

}  // namespace qorvane
