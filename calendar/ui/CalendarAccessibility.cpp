/*
 * Gives assistive tools an interface for the calendar's day-number cells and up-down spinners,
 * through a factory that Qt asks for each object. A day cell is named by its reading, reports
 * whether it is selected, and offers a show-menu action that goes to the cell's
 * RequestContextMenu. A spinner exposes a value interface whose writes and actions all go through
 * stepBy, as a click does. Any other object gets nullptr and keeps Qt's usual interface.
 */
#include "calendar/ui/CalendarAccessibility.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "calendar/ui/CellLabel.h"
#include "calendar/ui/UpDownSpinner.h"

namespace qorvane {

namespace {

class DayCellAccessible : public QAccessibleWidget {
 public:
  explicit DayCellAccessible(CellLabel* label) : QAccessibleWidget(label, QAccessible::Cell) {}

  QString text(QAccessible::Text kind) const override {
    // A cell whose reading is still empty is named by the day number it shows.
    if (kind == QAccessible::Name) return label()->reading().isEmpty() ? label()->text() : label()->reading();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Every day cell is reported selectable; selected follows the label's own flag, whose changes
    // CellLabel::setSelected announces.
    state.selectable = true;
    state.selected = label()->isSelected();
    return state;
  }

  // The day's menu of exports, as the context-menu key opens it.
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
  void doAction(const QString& action) override {
    // The menu opens below the label, where RequestContextMenu places it.
    if (action == showMenuAction()) return label()->RequestContextMenu();
    QAccessibleWidget::doAction(action);
  }

 private:
  // The static_cast holds because the factory makes this interface only for CellLabel objects.
  CellLabel* label() const { return static_cast<CellLabel*>(widget()); }
};

class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinnerAccessible(UpDownSpinner* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Without this, an assistive tool asking for the value interface would not reach the value
    // methods below.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(spinner()->position());
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return spinner()->position(); }
  // A value set by an assistive tool redraws the calendar as a step would.
  void setCurrentValue(const QVariant& value) override {
    // The request is clamped into the spinner's range and applied as a relative step. For example,
    // position 2008 and a request for 2010 become stepBy(+2).
    const int wanted = std::clamp(value.toInt(), spinner()->minimum(), spinner()->maximum());
    spinner()->stepBy(wanted - spinner()->position());
  }
  QVariant maximumValue() const override { return spinner()->maximum(); }
  QVariant minimumValue() const override { return spinner()->minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }
  void doAction(const QString& action) override {
    if (action == increaseAction()) return spinner()->stepBy(+1);
    if (action == decreaseAction()) return spinner()->stepBy(-1);
    QAccessibleWidget::doAction(action);
  }

 private:
  UpDownSpinner* spinner() const { return static_cast<UpDownSpinner*>(widget()); }
};

QAccessibleInterface* CalendarAccessibleFactory(const QString&, QObject* object) {
  // Only the day-number part gets a cell interface; a lunar-text label falls through to nullptr.
  if (auto* cell = qobject_cast<CellLabel*>(object); cell && cell->part() == CellLabel::Part::DayNumber) {
    return new DayCellAccessible(cell);
  }
  if (auto* spinner = qobject_cast<UpDownSpinner*>(object)) return new SpinnerAccessible(spinner);
  // nullptr lets Qt fall back to its other factories and built-in interfaces.
  return nullptr;
}

}  // namespace

// Qt keeps a factory once however often it is installed, and forgets its
// factories with the application object, so each call installs it anew.
void InstallCalendarAccessibility() { QAccessible::installFactory(&CalendarAccessibleFactory); }

}  // namespace qorvane
