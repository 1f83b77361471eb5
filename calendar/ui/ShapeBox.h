#pragma once
#include <QColor>
#include <QWidget>

namespace qorvane {

// A filled rectangle with a 1-pixel outline: the calendar's frame and the
// highlight behind the selected day. It takes no mouse input, so clicks reach
// whatever lies under it.
class ShapeBox : public QWidget {
  Q_OBJECT
 public:
  ShapeBox(QColor fill, QColor outline, QWidget* parent = nullptr);

  QColor fill() const { return fill_; }

  // A dotted frame inside the outline: the highlight of the selected day
  // shows with it that the keyboard is on the grid.
  bool hasFocusMark() const { return focusMark_; }
  void setFocusMark(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor outline_;
  bool focusMark_ = false;
};

}  // namespace qorvane
