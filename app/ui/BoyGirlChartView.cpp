#include "app/ui/BoyGirlChartView.h"

#include <QPainter>

#include "platform/Fonts.h"

namespace qorvane {

namespace {
const QColor kBoy(0x1F, 0x5F, 0xBF);
const QColor kGirl(0xD0, 0x30, 0x60);
const QColor kGrid(0x9A, 0xB8, 0xD8);
const QColor kHeader(0xE6, 0xF0, 0xFB);
}  // namespace

BoyGirlChartView::BoyGirlChartView(const BoyGirlChartSheet& sheet, QWidget* parent)
    : QWidget(parent),
      title_(QString::fromUtf8(sheet.title.data(), static_cast<qsizetype>(sheet.title.size()))),
      firstAge_(sheet.firstAge),
      lastAge_(sheet.lastAge) {
  for (const std::vector<std::string>& row : BoyGirlChartSheetRows(sheet)) {
    QStringList texts;
    for (const std::string& text : row) texts << QString::fromStdString(text);
    grid_.push_back(std::move(texts));
  }
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void BoyGirlChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF area = QRectF(rect()).adjusted(6, 4, -6, -6);
  const double titleHeight = 30;
  const int rows = static_cast<int>(grid_.size());                          // the age row and twelve months
  const int columns = rows > 0 ? static_cast<int>(grid_.front().size()) - 1 : 0;  // the ages
  if (rows == 0 || columns <= 0) return;
  const double headWidth = 64;
  const double cellWidth = (area.width() - headWidth) / columns;
  const double cellHeight = (area.height() - titleHeight) / rows;

  QFont titleFont = SongFont(18);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  painter.setPen(QColor(0x80, 0x20, 0x20));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight), Qt::AlignCenter, title_);

  const double top = area.top() + titleHeight;
  painter.setFont(SongFont(13));
  // The age row and the month column.
  painter.fillRect(QRectF(area.left(), top, area.width(), cellHeight), kHeader);
  painter.fillRect(QRectF(area.left(), top, headWidth, cellHeight * rows), kHeader);
  for (int r = 0; r < rows; ++r) {
    const double y = top + r * cellHeight;
    const QStringList& row = grid_[static_cast<std::size_t>(r)];
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), y, headWidth, cellHeight), Qt::AlignCenter, row.front());
    for (int c = 0; c < columns && c + 1 < row.size(); ++c) {
      const QString& text = row[c + 1];
      if (r == 0) {
        painter.setPen(Qt::black);
      } else {
        painter.setPen(text == QStringLiteral("男") ? kBoy : kGirl);
      }
      painter.drawText(QRectF(area.left() + headWidth + c * cellWidth, y, cellWidth, cellHeight), Qt::AlignCenter,
                       text);
    }
  }
  // The grid over everything.
  painter.setPen(kGrid);
  for (int r = 0; r <= rows; ++r) {
    const double y = top + r * cellHeight;
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  painter.drawLine(QPointF(area.left(), top), QPointF(area.left(), top + rows * cellHeight));
  for (int c = 0; c <= columns; ++c) {
    const double x = area.left() + headWidth + c * cellWidth;
    painter.drawLine(QPointF(x, top), QPointF(x, top + rows * cellHeight));
  }
}

}  // namespace qorvane
