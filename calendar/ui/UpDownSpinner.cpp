#include "calendar/ui/UpDownSpinner.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace qorvane {

namespace {

// The gap between the arrows and the focus frame round them.
constexpr int kFocusInset = 2;

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);  // holding an arrow keeps stepping
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

UpDownSpinner::UpDownSpinner(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
  setFocusPolicy(Qt::TabFocus);
  connect(up_, &QToolButton::clicked, this, [this] { stepBy(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDownSpinner::setPosition(int position) {
  const int held = std::clamp(position, minimum_, maximum_);
  if (held == position_) return;
  position_ = held;
  QAccessibleValueChangeEvent event(this, position_);
  QAccessible::updateAccessibility(&event);
}

void UpDownSpinner::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  setPosition(position_);
}

void UpDownSpinner::stepBy(int delta) {
  setPosition(position_ + delta);
  emit clicked();
}

void UpDownSpinner::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Up) return stepBy(+1);
    if (event->key() == Qt::Key_Down) return stepBy(-1);
  }
  QWidget::keyPressEvent(event);  // other keys go on to the window
}

void UpDownSpinner::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  LayOutArrows();
  update();
}

void UpDownSpinner::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  LayOutArrows();
  update();
}

void UpDownSpinner::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UpDownSpinner::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutArrows();
}

// Without the focus the arrows fill the spinner, as they always have; with it
// they draw in a little to leave room for the frame.
void UpDownSpinner::LayOutArrows() {
  const QRect area = hasFocus() ? rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset) : rect();
  const int upperHeight = area.height() / 2;
  up_->setGeometry(area.x(), area.y(), area.width(), upperHeight);
  down_->setGeometry(area.x(), area.y() + upperHeight, area.width(), area.height() - upperHeight);
}

}  // namespace qorvane
