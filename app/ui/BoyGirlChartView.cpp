/*
 * Draws one chart sheet as a title above a grid whose first row holds the ages and whose first
 * column holds the months, with each answer cell coloured by its text, and lets the keyboard move
 * a framed current cell across it. The constructor copies the sheet's text rows into grid_.
 * GridLayout divides the widget's rectangle, GridCellRect places one cell from that layout, and
 * paintEvent uses both to draw texts, then lines, then the frame. setCurrentCell clamps and stores
 * the cell, repaints, and while focused reports it as a focus event on the cell's accessible
 * child.
 */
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
// The height of the title band above the grid; kHeadWidth is the fixed width of the month column.
constexpr double kTitleHeight = 30;
constexpr double kHeadWidth = 64;
}  // namespace

BoyGirlChartView::BoyGirlChartView(const BoyGirlChartSheet& sheet, QWidget* parent)
    : QWidget(parent),
      title_(QString::fromUtf8(sheet.title.data(), static_cast<qsizetype>(sheet.title.size()))),
      firstAge_(sheet.firstAge),
      lastAge_(sheet.lastAge),
      currentAge_(sheet.firstAge) {
  // Each text row becomes one QStringList, and paintEvent draws grid_[r][c] at GridCellRect(r, c),
  // so row and column order must stay as the sheet gives them.
  for (const std::vector<std::string>& row : BoyGirlChartSheetRows(sheet)) {
    QStringList texts;
    for (const std::string& text : row) texts << QString::fromStdString(text);
    grid_.push_back(std::move(texts));
  }
  // Called by every view; the accessibility header allows repeated calls.
  InstallBoyGirlChartAccessibility();
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  // TabFocus alone keeps a mouse click from taking focus, so the frame and announcements start
  // only after Tab.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("%1，%2到%3岁").arg(title_).arg(firstAge_).arg(lastAge_));
  setAccessibleDescription(QStringLiteral("列为母亲虚岁年龄，行为怀孕的农历月份，交叉处为男或女"));
}

BoyGirlChartView::Layout BoyGirlChartView::GridLayout() const {
  // Insets of 6 on the left and right, 4 on top and 6 at the bottom.
  const QRectF area = QRectF(rect()).adjusted(6, 4, -6, -6);
  // For example, a 700-pixel-wide view with ages 18–45 (28 columns) has an area 688 wide, so each
  // cell is (688 − 64) / 28 ≈ 22.3 wide; 13 rows share the height below the title.
  return {area, area.top() + kTitleHeight, kHeadWidth, (area.width() - kHeadWidth) / ageCount(),
          (area.height() - kTitleHeight) / (kMonthCount + 1)};  // the age row and twelve months
}

QRectF BoyGirlChartView::GridCellRect(int gridRow, int gridColumn) const {
  const Layout grid = GridLayout();
  const double y = grid.top + gridRow * grid.cellHeight;
  if (gridColumn == 0) return {grid.area.left(), y, grid.headWidth, grid.cellHeight};
  // Data column c starts after the head column and c − 1 cell widths.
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
  // The texts are the grid that qorvane-cli prints: the age row, then a row per month.
  for (int r = 0; r < static_cast<int>(grid_.size()); ++r) {
    const QStringList& row = grid_[static_cast<std::size_t>(r)];
    for (int c = 0; c < row.size(); ++c) {
      // Only cells past row 0 and column 0 are answers; any answer text other than 男 is drawn in
      // kGirl.
      const bool isAnswer = r > 0 && c > 0;
      painter.setPen(!isAnswer ? QColor(Qt::black) : row[c] == QStringLiteral("男") ? kBoy : kGirl);
      painter.drawText(GridCellRect(r, c), Qt::AlignCenter, row[c]);
    }
  }
  // The grid over everything.
  painter.setPen(kGrid);
  const double bottom = grid.top + (kMonthCount + 1) * grid.cellHeight;
  // 14 horizontal lines (r = 0…13) bound the age row and the twelve month rows.
  for (int r = 0; r <= kMonthCount + 1; ++r) {
    const double y = grid.top + r * grid.cellHeight;
    painter.drawLine(QPointF(grid.area.left(), y), QPointF(grid.area.right(), y));
  }
  painter.drawLine(QPointF(grid.area.left(), grid.top), QPointF(grid.area.left(), bottom));
  // columns + 1 vertical lines, starting at the head column's right edge.
  for (int c = 0; c <= columns; ++c) {
    const double x = grid.area.left() + grid.headWidth + c * grid.cellWidth;
    painter.drawLine(QPointF(x, grid.top), QPointF(x, bottom));
  }
  // The keyboard's cell, only while the keyboard is on the sheet.
  if (hasFocus()) {
    painter.setPen(QPen(kCurrentCell, 2));
    painter.setBrush(Qt::NoBrush);
    // Month m is grid row m, and the age maps to column age − firstAge + 1, so the first age is
    // column 1; the inset keeps the 2-pixel pen inside the cell.
    painter.drawRect(GridCellRect(currentMonth_, currentAge_ - firstAge_ + 1).adjusted(1, 1, -1, -1));
  }
}

void BoyGirlChartView::setCurrentCell(int month, int age) {
  // Clamping leaves the cell unchanged at an edge, and the next line then skips the repaint and
  // the announcement.
  month = std::clamp(month, 1, kMonthCount);
  age = std::clamp(age, firstAge_, lastAge_);
  if (month == currentMonth_ && age == currentAge_) return;
  currentMonth_ = month;
  currentAge_ = age;
  update();
  // When unfocused, the announcement waits for focusInEvent.
  if (hasFocus()) AnnounceCurrentCell();
}

void BoyGirlChartView::keyPressEvent(QKeyEvent* event) {
  // Any modifier other than keypad passes the key on, so keypad arrows still move the cell.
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
  // Repaints so the frame, drawn only with focus, appears; focusOutEvent repaints to remove it.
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
  // The child index must match the order of the accessible children.
  focus.setChild(BoyGirlChartChildIndex(*this, currentMonth_, currentAge_));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace qorvane
