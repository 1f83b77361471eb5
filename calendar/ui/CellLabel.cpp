#include "calendar/ui/CellLabel.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace qorvane {

CellLabel::CellLabel(Part part, QWidget* parent) : QLabel(parent), part_(part) {
  // A label without an accessible name tells a screen reader of every new
  // text as a new name. The day label is named by its reading instead and
  // says so itself, when the reading changes; the name set here is only
  // what keeps the label quiet.
  if (part_ == Part::DayNumber) setAccessibleName(QStringLiteral("日期"));
}

bool CellLabel::setReading(const QString& reading, bool tell) {
  if (reading_ == reading) return false;
  reading_ = reading;
  if (tell) TellReadingChanged();
  return true;
}

void CellLabel::TellReadingChanged() {
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void CellLabel::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void CellLabel::RequestContextMenu() { emit contextMenuRequested(mapToGlobal(QPoint(0, height()))); }

void CellLabel::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    emit contextMenuRequested(event->globalPos());
  } else {
    RequestContextMenu();
  }
  event->accept();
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
