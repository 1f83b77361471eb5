#pragma once
#include <QWidget>

class QToolButton;

namespace qorvane {

// A spinner of two arrow buttons and no text field: the upper arrow steps
// the position up, the lower one down, and the position stops at the ends of
// its range instead of wrapping round. Every arrow click is reported, also
// one at an end of the range that leaves the position where it was.
//
// The keyboard reaches it with Tab (a click does not take the focus, so the
// mouse works as before); the Up and Down keys then step it as the arrows do.
// While it has the focus it draws a frame round its arrows.
class UpDownSpinner : public QWidget {
  Q_OBJECT
 public:
  explicit UpDownSpinner(QWidget* parent = nullptr);

  int position() const { return position_; }
  // Values outside the range are held at its nearest end.
  void setPosition(int position);
  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

  // Steps as `delta` arrow clicks would in one go, and reports one click.
  void stepBy(int delta);

 signals:
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void LayOutArrows();

  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace qorvane
