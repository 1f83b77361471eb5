#include "app/ui/BoyGirlChartView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "app/ui/BoyGirlChartAccessible.h"
#include "calendar/BoyGirlChart.h"
#include "platform/Fonts.h"

namespace qorvane {

namespace {
const QColor kBoy(0x1F, 0x5F, 0xBF);
const QColor kGirl(0xD0, 0x30, 0x60);
const QColor kGrid(0x9A, 0xB8, 0xD8);
const QColor kHeader(0xE6, 0xF0, 0xFB);
const QColor kCurrentCell(0x20, 0x20, 0x20);
constexpr double kTitleHeight = 30;
constexpr double kHeadWidth = 64;
}  // namespace

BoyGirlChartView::BoyGirlChartView(QString title, int firstAge, int lastAge, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), firstAge_(firstAge), lastAge_(lastAge), currentAge_(firstAge) {
  InstallBoyGirlChartAccessibility();
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("%1，%2到%3岁").arg(title_).arg(firstAge_).arg(lastAge_));
  setAccessibleDescription(QStringLiteral("列为母亲虚岁年龄，行为怀孕的农历月份，交叉处为男或女"));
}

BoyGirlChartView::Layout BoyGirlChartView::GridLayout() const {
  const QRectF area = QRectF(rect()).adjusted(6, 4, -6, -6);
  return {area, area.top() + kTitleHeight, kHeadWidth, (area.width() - kHeadWidth) / ageCount(),
          (area.height() - kTitleHeight) / (kMonthCount + 1)};  // the age row and twelve months
}

QRectF BoyGirlChartView::GridCellRect(int gridRow, int gridColumn) const {
  const Layout grid = GridLayout();
  const double y = grid.top + gridRow * grid.cellHeight;
  if (gridColumn == 0) return {grid.area.left(), y, grid.headWidth, grid.cellHeight};
  return {grid.area.left() + grid.headWidth + (gridColumn - 1) * grid.cellWidth, y, grid.cellWidth, grid.cellHeight};
}

void BoyGirlChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const Layout grid = GridLayout();
  const int columns = ageCount();

  QFont titleFont = SongFont(18);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(QColor(0x80, 0x20, 0x20));
  painter.drawText(QRectF(grid.area.left(), grid.area.top(), grid.area.width(), kTitleHeight), Qt::AlignCenter,
                   title_);

  QFont cellFont = SongFont(13);
  painter.setFont(cellFont);
  // The age row and the month column.
  painter.fillRect(QRectF(grid.area.left(), grid.top, grid.area.width(), grid.cellHeight), kHeader);
  painter.fillRect(QRectF(grid.area.left(), grid.top, grid.headWidth, grid.cellHeight * (kMonthCount + 1)), kHeader);
  painter.setPen(Qt::black);
  painter.drawText(GridCellRect(0, 0), Qt::AlignCenter, QStringLiteral("月份\\岁"));
  for (int c = 1; c <= columns; ++c) {
    painter.drawText(GridCellRect(0, c), Qt::AlignCenter, QString::number(firstAge_ + c - 1));
  }
  for (int month = 1; month <= kMonthCount; ++month) {
    painter.setPen(Qt::black);
    painter.drawText(GridCellRect(month, 0), Qt::AlignCenter, QString::number(month) + QStringLiteral("月"));
    for (int c = 1; c <= columns; ++c) {
      const std::string_view cell = BoyGirlChartCell(firstAge_ + c - 1, month);
      const QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
      painter.setPen(text == QStringLiteral("男") ? kBoy : kGirl);
      painter.drawText(GridCellRect(month, c), Qt::AlignCenter, text);
    }
  }
  // The grid over everything.
  painter.setPen(kGrid);
  const double bottom = grid.top + (kMonthCount + 1) * grid.cellHeight;
  for (int r = 0; r <= kMonthCount + 1; ++r) {
    const double y = grid.top + r * grid.cellHeight;
    painter.drawLine(QPointF(grid.area.left(), y), QPointF(grid.area.right(), y));
  }
  painter.drawLine(QPointF(grid.area.left(), grid.top), QPointF(grid.area.left(), bottom));
  for (int c = 0; c <= columns; ++c) {
    const double x = grid.area.left() + grid.headWidth + c * grid.cellWidth;
    painter.drawLine(QPointF(x, grid.top), QPointF(x, bottom));
  }
  // The keyboard's cell, only while the keyboard is on the sheet.
  if (hasFocus()) {
    painter.setPen(QPen(kCurrentCell, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(GridCellRect(currentMonth_, currentAge_ - firstAge_ + 1).adjusted(1, 1, -1, -1));
  }
}

void BoyGirlChartView::setCurrentCell(int month, int age) {
  month = std::clamp(month, 1, kMonthCount);
  age = std::clamp(age, firstAge_, lastAge_);
  if (month == currentMonth_ && age == currentAge_) return;
  currentMonth_ = month;
  currentAge_ = age;
  update();
  if (hasFocus()) AnnounceCurrentCell();
}

void BoyGirlChartView::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Left: return setCurrentCell(currentMonth_, currentAge_ - 1);
    case Qt::Key_Right: return setCurrentCell(currentMonth_, currentAge_ + 1);
    case Qt::Key_Up: return setCurrentCell(currentMonth_ - 1, currentAge_);
    case Qt::Key_Down: return setCurrentCell(currentMonth_ + 1, currentAge_);
    case Qt::Key_Home: return setCurrentCell(currentMonth_, firstAge_);
    case Qt::Key_End: return setCurrentCell(currentMonth_, lastAge_);
    default: return QWidget::keyPressEvent(event);
  }
}

void BoyGirlChartView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  // The sheet's own focus notice follows this event; the cell's must come
  // after it, or a screen reader ends on the sheet instead of the cell.
  QMetaObject::invokeMethod(
      this, [this] { if (hasFocus()) AnnounceCurrentCell(); }, Qt::QueuedConnection);
}

void BoyGirlChartView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// A screen reader follows the keyboard from cell to cell by the focus
// event of the cell, as it does in a table of items.
void BoyGirlChartView::AnnounceCurrentCell() {
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(BoyGirlChartChildIndex(*this, currentMonth_, currentAge_));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace qorvane
