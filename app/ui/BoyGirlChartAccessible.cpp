/*
 * Exposes the drawn grid of a BoyGirlChartView to accessibility tools as a table.
 * ChartAccessibleFactory gives each view a ChartTableAccessible. That sheet makes a
 * ChartCellAccessible for a grid position the first time it is asked for, registers it, keeps its
 * id by grid index, and deletes all such cells when it goes. Grid index is row × (ageCount + 1) +
 * column: row 0 holds the age headers and column 0 the month headers. The table interface hides
 * both header lines and counts data rows and columns from 0. Cells hold the view through a
 * QPointer and report themselves invalid once the view is gone.
 */
#include "app/ui/BoyGirlChartAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include "app/ui/BoyGirlChartView.h"
#include "calendar/BoyGirlChart.h"

namespace qorvane {

namespace {

// Columns of the drawn grid: the month column and one per age.
int GridColumns(const BoyGirlChartView& view) { return view.ageCount() + 1; }

// These texts are used both for the header names and for the table's row and column descriptions,
// so the two always match.
QString AgeText(int age) { return QStringLiteral("%1岁").arg(age); }
QString MonthText(int month) { return QStringLiteral("%1月").arg(month); }

class ChartTableAccessible;

// One cell of the drawn grid: the corner, an age or month header, or a cell
// of the chart. It has no widget of its own; the sheet owns it.
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // A cell stores only its grid position; every text, rectangle and state is read from the view
  // when asked.
  ChartCellAccessible(BoyGirlChartView* view, int gridRow, int gridColumn)
      : view_(view), gridRow_(gridRow), gridColumn_(gridColumn) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  // This is the top-level window's handle; it is null once the view is gone.
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  // The parent is the view's own interface, which the factory makes as the sheet.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  bool isData() const { return gridRow_ > 0 && gridColumn_ > 0; }
  int month() const { return gridRow_; }
  // Grid column 1 is the first age. For example, with firstAge 18, grid column 3 gives age 20.
  int age() const { return view_->firstAge() + gridColumn_ - 1; }

  QString text(QAccessible::Text kind) const override {
    if (!view_) return {};
    if (kind == QAccessible::Name) {
      if (gridRow_ == 0 && gridColumn_ == 0) return QStringLiteral("月份\\岁");
      if (gridRow_ == 0) return AgeText(age());
      if (gridColumn_ == 0) return MonthText(month());
      // A data cell's name is the chart's entry for its age and month, taken from
      // BoyGirlChartCell.
      const std::string_view cell = BoyGirlChartCell(age(), month());
      return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    }
    // The whole reading of a cell for a reader that does not announce
    // headers: "虚岁21岁，农历1月：男".
    if (kind == QAccessible::Description && isData()) {
      return QStringLiteral("虚岁%1，农历%2：%3").arg(AgeText(age()), MonthText(month()), text(QAccessible::Name));
    }
    return {};
  }

  QRect rect() const override {
    if (!view_) return {};
    // The view's cell rectangle is local, so it is rounded outward to whole pixels and moved to
    // screen coordinates.
    const QRect local = view_->GridCellRect(gridRow_, gridColumn_).toAlignedRect();
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::Role role() const override {
    // The corner counts as a column header, because the row test comes first.
    if (gridRow_ == 0) return QAccessible::ColumnHeader;
    if (gridColumn_ == 0) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!view_) {
      state.invalid = true;
      return state;
    }
    state.readOnly = true;
    if (!view_->isVisible()) state.invisible = true;
    if (isData()) {
      state.focusable = true;
      // Only the data cell under the view's current month and age is focused, and only while the
      // view has focus.
      state.focused = view_->hasFocus() && month() == view_->currentMonth() && age() == view_->currentAge();
    }
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Header cells do not offer the cell interface, so a tool sees them only as headers, not as
    // table cells.
    if (type == QAccessible::TableCellInterface && isData()) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // As a cell of the table of data cells, without the header row and column.
  bool isSelected() const override { return false; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // These indices leave out the header row and column, so grid position (1, 1) is table cell (0,
  // 0).
  int columnIndex() const override { return gridColumn_ - 1; }
  int rowIndex() const override { return gridRow_ - 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {SiblingAt(0, gridColumn_)}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {SiblingAt(gridRow_, 0)}; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The header is fetched through the sheet, so it is the same registered object the sheet hands
  // out, and it is made if it does not exist yet.
  QAccessibleInterface* SiblingAt(int gridRow, int gridColumn) const {
    QAccessibleInterface* sheet = parent();
    return sheet ? sheet->child(gridRow * GridColumns(*view_) + gridColumn) : nullptr;
  }

  QPointer<BoyGirlChartView> view_;
  int gridRow_;
  int gridColumn_;
};

class ChartTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // The sheet is registered for the view itself with the Table role.
  explicit ChartTableAccessible(BoyGirlChartView* view) : QAccessibleWidget(view, QAccessible::Table) {}

  // The cells were handed to the accessibility layer, which keeps them by
  // id; they go with the sheet.
  ~ChartTableAccessible() override {
    for (QAccessible::Id id : std::as_const(childIds_)) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // There is one child for every grid position, header row and month column included.
  int childCount() const override { return (BoyGirlChartView::kMonthCount + 1) * GridColumns(*view()); }

  // Cells are made lazily and registered once. After that the stored id returns the same object,
  // so repeated calls never make duplicates.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = childIds_.constFind(index); found != childIds_.cend()) {
      return QAccessible::accessibleInterface(*found);
    }
    const int columns = GridColumns(*view());
    auto* cell = new ChartCellAccessible(view(), index / columns, index % columns);
    childIds_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto found = childIds_.cbegin(); found != childIds_.cend(); ++found) {
      // Only cells already made are searched, which covers every cell a tool could hold.
      if (QAccessible::accessibleInterface(found.value()) == child) return found.key();
    }
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The screen point is turned into view coordinates, and the first cell in index order whose
    // rectangle contains it is returned. That cell is made if needed.
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < childCount(); ++index) {
      const int columns = GridColumns(*view());
      if (view()->GridCellRect(index / columns, index % columns).contains(local)) return child(index);
    }
    return nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    if (!view()->hasFocus()) return nullptr;
    // The index is built from the view's current month and age, so the focused child agrees with
    // the state() of that cell.
    return child(BoyGirlChartChildIndex(*view(), view()->currentMonth(), view()->currentAge()));
  }

  // The table of data cells: twelve months by the sheet's ages.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    // Adding 1 to both skips the header row and column. For example, row 0, column 0 is grid index
    // columns + 1.
    return child((row + 1) * GridColumns(*view()) + column + 1);
  }
  int rowCount() const override { return BoyGirlChartView::kMonthCount; }
  int columnCount() const override { return view()->ageCount(); }
  QString rowDescription(int row) const override { return MonthText(row + 1); }
  QString columnDescription(int column) const override { return AgeText(view()->firstAge() + column); }

  // The chart has no selection, so every selection query answers empty and every selection change
  // is refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // The sheet is made only by the factory, for a BoyGirlChartView, so this cast matches the widget
  // it was built on.
  BoyGirlChartView* view() const { return static_cast<BoyGirlChartView*>(widget()); }

  // This is mutable because child() is const yet records each cell it makes.
  mutable QHash<int, QAccessible::Id> childIds_;
};

QAccessibleInterface* ChartAccessibleFactory(const QString&, QObject* object) {
  // Any other object gets nullptr, which leaves it to Qt's other factories.
  if (auto* view = qobject_cast<BoyGirlChartView*>(object)) return new ChartTableAccessible(view);
  return nullptr;
}

}  // namespace

// Qt keeps a factory once however often it is installed, and forgets its
// factories with the application object, so each call installs it anew.
void InstallBoyGirlChartAccessibility() { QAccessible::installFactory(&ChartAccessibleFactory); }

// This is the inverse of the split in child(). For example, with firstAge 18 and ageCount 10 there
// are 11 columns, so month 1 at age 20 gives 1 × 11 + 3 = 14. Splitting 14 gives grid row 1 and
// column 3, and column 3 gives age 18 + 3 − 1 = 20.
int BoyGirlChartChildIndex(const BoyGirlChartView& view, int month, int age) {
  return month * GridColumns(view) + (age - view.firstAge() + 1);
}

}  // namespace qorvane
