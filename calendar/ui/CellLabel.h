#pragma once
#include <QLabel>

namespace qorvane {

// One of the two labels of a day cell. It answers the mouse as the cells
// always have: every button press is a mouse-down, and a left press released
// inside the label is a click. A right click (or the context-menu key, where
// the platform sends one) asks for the day's menu. Its tag is the day number
// the cell shows.
//
// The day-number label stands for the whole cell before a screen reader: it
// carries the day's full reading as its accessible name and says whether it
// is the selected day. The lunar-text label is only its line of text.
class CellLabel : public QLabel {
  Q_OBJECT
 public:
  enum class Part { DayNumber, LunarText };

  explicit CellLabel(Part part, QWidget* parent = nullptr);

  Part part() const { return part_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The day's full reading, the accessible name of a day-number label. A
  // screen reader is told of a new one at once with `tell`, else when
  // TellReadingChanged is called; true when it changed.
  const QString& reading() const { return reading_; }
  bool setReading(const QString& reading, bool tell = true);
  void TellReadingChanged();

  // Whether this is the selected day; a screen reader is told of changes.
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);

  // Asks for the day's menu below the label, as the keyboard and assistive
  // tools do.
  void RequestContextMenu();

 signals:
  void mouseDown();
  void clicked();
  void contextMenuRequested(QPoint globalPosition);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  Part part_;
  int tag_ = 0;
  bool leftPressed_ = false;
  bool selected_ = false;
  QString reading_;
};

}  // namespace qorvane
