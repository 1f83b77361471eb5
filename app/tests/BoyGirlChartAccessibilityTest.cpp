// The boy-or-girl chart before a screen reader and from the keyboard: each
// sheet a table of months by ages with its headers, each cell 男 or 女 as the
// chart table has it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "app/ui/BoyGirlChartView.h"
#include "app/ui/TFrm_NanNv.h"
#include "calendar/BoyGirlChart.h"

using namespace qorvane;

namespace {

// The chart's cell as a QString; the length is passed explicitly since a string_view need not end
// in a null.
QString ChartCell(int age, int month) {
  const std::string_view cell = BoyGirlChartCell(age, month);
  return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

// The EXPECTs report a missing or wrongly typed interface, but the walk goes on and returns null
// instead of stopping the test.
QAccessibleTableInterface* TableOf(BoyGirlChartView* sheet) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(sheet);
  EXPECT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Table);
  return face ? face->tableInterface() : nullptr;
}

// The cell at `age`, `month` as a reader walking the table finds it, with its
// two headers.
struct WalkedCell {
  QString name;
  QString description;
  QString ageHeader;
  QString monthHeader;
  // Left default-built when the walk found no table or no cell.
  QAccessible::Role role;
};

WalkedCell Walk(BoyGirlChartView* sheet, int age, int month) {
  QAccessibleTableInterface* table = TableOf(sheet);
  if (table == nullptr) return {};
  // Rows are months 1 to 12 and columns are ages from the sheet's first age: on Image1 (from 18),
  // age 21 in month 1 is row 0, column 3.
  QAccessibleInterface* cell = table->cellAt(month - 1, age - sheet->firstAge());
  if (cell == nullptr || cell->tableCellInterface() == nullptr) return {};
  // Column headers give the age and row headers the month; anything but exactly one header leaves
  // the field empty.
  const QList<QAccessibleInterface*> ages = cell->tableCellInterface()->columnHeaderCells();
  const QList<QAccessibleInterface*> months = cell->tableCellInterface()->rowHeaderCells();
  return {cell->text(QAccessible::Name), cell->text(QAccessible::Description),
          ages.size() == 1 ? ages[0]->text(QAccessible::Name) : QString(),
          months.size() == 1 ? months[0]->text(QAccessible::Name) : QString(), cell->role()};
}

TEST(BoyGirlChartAccessibility, EachSheetIsATableOfMonthsByAges) {
  TFrm_NanNv chart;
  struct Sheet {
    BoyGirlChartView* view;
    int ages;
    const char* name;
  };
  // Image1 covers ages 18 to 31 (14 columns) and Image2 covers 32 to 44 (13); the name checks give
  // each sheet's accessible title.
  for (const Sheet& s : {Sheet{chart.Image1, 14, "生男生女传统对照表（仅供娱乐），18到31岁"}, Sheet{chart.Image2, 13, "续表（仅供娱乐），32到44岁"}}) {
    QAccessibleTableInterface* table = TableOf(s.view);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 12);
    EXPECT_EQ(table->columnCount(), s.ages);
    EXPECT_EQ(table->rowDescription(0), "1月");
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("%1岁").arg(s.view->firstAge()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s.view)->text(QAccessible::Name), s.name);
    // One past the last month or the last age yields no cell.
    EXPECT_EQ(table->cellAt(12, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, s.ages), nullptr);
  }
}

TEST(BoyGirlChartAccessibility, TheCellAtAge21Month1ReadsAsTheChartTableHasIt) {
  TFrm_NanNv chart;
  const QString expected = ChartCell(21, 1);
  ASSERT_FALSE(expected.isEmpty());
  const WalkedCell cell = Walk(chart.Image1, 21, 1);
  EXPECT_EQ(cell.name, expected);
  EXPECT_EQ(cell.role, QAccessible::Cell);
  EXPECT_EQ(cell.ageHeader, "21岁");
  EXPECT_EQ(cell.monthHeader, "1月");
  EXPECT_EQ(cell.description, "虚岁21岁，农历1月：" + expected);
}

TEST(BoyGirlChartAccessibility, EveryCellOfBothSheetsMatchesTheChartTable) {
  TFrm_NanNv chart;
  for (BoyGirlChartView* sheet : {chart.Image1, chart.Image2}) {
    for (int age = sheet->firstAge(); age <= sheet->lastAge(); ++age) {
      for (int month = 1; month <= 12; ++month) {
        const WalkedCell cell = Walk(sheet, age, month);
        ASSERT_EQ(cell.name, ChartCell(age, month)) << age << "岁 " << month << "月";
        ASSERT_EQ(cell.ageHeader, QStringLiteral("%1岁").arg(age));
        ASSERT_EQ(cell.monthHeader, QStringLiteral("%1月").arg(month));
      }
    }
  }
}

// The children are the drawn grid, header row first; each lies where it is
// drawn and knows its place among its siblings.
TEST(BoyGirlChartAccessibility, ChildrenAreTheDrawnGridInPlace) {
  TFrm_NanNv chart;
  chart.show();
  QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(chart.Image1);
  // 13 rows (header plus 12 months) by 15 columns (corner plus 14 ages), laid out row by row:
  // child 1 is the first age header, 15 is the "1月" row header, and 19 is 1月 at age 21.
  ASSERT_EQ(sheet->childCount(), 13 * 15);
  EXPECT_EQ(sheet->child(0)->text(QAccessible::Name), "月份\\岁");
  EXPECT_EQ(sheet->child(1)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(sheet->child(1)->text(QAccessible::Name), "18岁");
  EXPECT_EQ(sheet->child(15)->role(), QAccessible::RowHeader);
  EXPECT_EQ(sheet->child(15)->text(QAccessible::Name), "1月");
  for (int index : {0, 1, 15, 19, 13 * 15 - 1}) {
    QAccessibleInterface* child = sheet->child(index);
    EXPECT_EQ(sheet->indexOfChild(child), index);
    EXPECT_EQ(child->parent(), sheet);
    // Hit-testing each child's centre needs the chart shown, so that the rectangles are real
    // screen positions.
    EXPECT_EQ(sheet->childAt(child->rect().center().x(), child->rect().center().y()), child) << index;
  }
}

TEST(BoyGirlChartAccessibility, TabReachesASheetAndTheArrowsWalkItsCells) {
  TFrm_NanNv chart;
  chart.show();
  QApplication::setActiveWindow(&chart);
  // Tabs from whatever holds focus, at most six times, until the first sheet has it.
  for (int press = 0; press < 6 && QApplication::focusWidget() != chart.Image1; ++press) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &chart, Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), chart.Image1);
  QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(chart.Image1);
  ASSERT_NE(sheet->focusChild(), nullptr);
  // The sheet's focused cell starts at its first age and first month.
  EXPECT_EQ(sheet->focusChild()->text(QAccessible::Description), "虚岁18岁，农历1月：" + ChartCell(18, 1));

  // Three steps right move from age 18 to 21.
  QTest::keyClick(chart.Image1, Qt::Key_Right, Qt::NoModifier);
  QTest::keyClick(chart.Image1, Qt::Key_Right, Qt::NoModifier);
  QTest::keyClick(chart.Image1, Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(chart.Image1->currentAge(), 21);
  EXPECT_EQ(chart.Image1->currentMonth(), 1);
  EXPECT_TRUE(sheet->focusChild()->state().focused);
  EXPECT_EQ(sheet->focusChild()->text(QAccessible::Name), ChartCell(21, 1));

  // Up in month 1 changes nothing; End jumps to the last age (31), and Down then moves to month 2.
  QTest::keyClick(chart.Image1, Qt::Key_Up, Qt::NoModifier);  // stays in the first month
  QTest::keyClick(chart.Image1, Qt::Key_End, Qt::NoModifier);
  QTest::keyClick(chart.Image1, Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(chart.Image1->currentAge(), 31);
  EXPECT_EQ(chart.Image1->currentMonth(), 2);
  QTest::keyClick(chart.Image1, Qt::Key_Right, Qt::NoModifier);  // stays at the last age
  EXPECT_EQ(chart.Image1->currentAge(), 31);
}

}  // namespace
