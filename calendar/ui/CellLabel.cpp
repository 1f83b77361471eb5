#include "calendar/ui/CellLabel.h"

#include <QAccessible>
#include <QMouseEvent>

namespace qorvane {

CellLabel::CellLabel(Part part, QWidget* parent) : QLabel(parent), part_(part) {}

void CellLabel::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void CellLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  emit mouseDown();
  event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftPressed_) return;
  leftPressed_ = false;
  // A press dragged off the label and released elsewhere is no click.
  if (rect().contains(event->position().toPoint())) emit clicked();
  event->accept();
}

}  // namespace qorvane
