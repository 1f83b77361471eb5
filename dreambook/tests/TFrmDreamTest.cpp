// The dream book window driven as a user drives it: typing, the arrow keys,
// Enter and Escape, the two pages, and what a screen reader hears.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "dreambook/tests/DreamFixture.h"
#include "dreambook/ui/TFrmDream.h"

using namespace qorvane;

namespace {

// Types text as key presses, one character at a time: QTest::keyClicks
// cannot send Chinese text.
void Type(QWidget* widget, const QString& text) {
  // Qt::Key_unknown with the character as its text makes the widget insert it as typed input. Each
  // character is a separate click, so the field emits textChanged after each one, just as real
  // typing does.
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Presses a key on whatever holds the keyboard focus, as the keyboard does.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Sending to the focus widget rather than to a named one lets the tests check where the focus
  // went. An ASSERT in a void helper returns only from the helper.
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key, modifiers);
}

// The texts in row order, including the nothing-found line when it is shown.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Only the direct children, in tree order, read from column 0, the tree's only column.
QStringList Children(const QTreeWidgetItem* item) {
  QStringList texts;
  for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(0);
  return texts;
}

// The fixture's reading for 梦见蛇. The search page and the book page must both show exactly this
// text.
const QString kSnakeReading = QStringLiteral("梦见蛇的解说。\n蛇在梦里出现。");

class DreamWindow : public ::testing::Test {
 protected:
  void Open(DreamTab tab) {
    window = new TFrmDream(DreamBook(qorvane::testing::FixtureDreams()), tab);  // deletes itself on close
    window->show();
    QApplication::setActiveWindow(window);
    // Without an active window, QApplication::focusWidget() can be null, and Press would then
    // fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // After the window has deleted itself on close, data() is null, and deleting a null pointer does
  // nothing.
  void TearDown() override { delete window.data(); }

  // Turns null once the window is freed, which the Escape test reads.
  QPointer<TFrmDream> window;
};

}  // namespace

TEST_F(DreamWindow, OpensOnTheSearchPageWithTheFieldReadyAndTheWholeBookListed) {
  Open(DreamTab::Search);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("周公解梦"));
  EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSearch);
  EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("周公解析"));
  EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("解梦全书"));
  EXPECT_EQ(QApplication::focusWidget(), window->edtDream);
  EXPECT_EQ(window->lstMatches->count(), int(qorvane::testing::FixtureDreams().size()));
  EXPECT_EQ(window->lstMatches->item(0)->text(), QStringLiteral("梦见被蛇追"));
  // Listing the book chooses no dream, so the reading below stays empty.
  EXPECT_EQ(window->lstMatches->currentRow(), -1);
  EXPECT_TRUE(window->memReading->toPlainText().isEmpty());
  EXPECT_TRUE(window->lblNotice->isVisible());
  EXPECT_TRUE(window->lblNotice->text().startsWith(QStringLiteral("仅供娱乐")));
}

TEST_F(DreamWindow, TheListNarrowsAtEveryKeystrokeAndEnterReadsTheFirstMatch) {
  Open(DreamTab::Search);
  // 'y' alone must match more than two dreams. Adding 's' must leave exactly two, and Backspace
  // must bring back the count 'y' had.
  Type(window->edtDream, QStringLiteral("y"));
  const int afterY = window->lstMatches->count();
  EXPECT_GT(afterY, 2);
  Type(window->edtDream, QStringLiteral("s"));
  EXPECT_EQ(Rows(window->lstMatches), (QStringList{"梦见钥匙", "梦见下雨"}));
  QTest::keyClick(window->edtDream, Qt::Key_Backspace);
  EXPECT_EQ(window->lstMatches->count(), afterY);

  window->edtDream->clear();
  // The Chinese word ranks 梦见蛇 first, even though the full list starts with 梦见被蛇追.
  Type(window->edtDream, QStringLiteral("蛇"));
  EXPECT_EQ(Rows(window->lstMatches), (QStringList{"梦见蛇", "梦见被蛇追"}));
  // Typing chooses nothing by itself; Enter reads the first match.
  EXPECT_TRUE(window->memReading->toPlainText().isEmpty());
  // Enter in the field goes through returnPressed to edtDreamKeyPress.
  QTest::keyClick(window->edtDream, Qt::Key_Return);
  EXPECT_EQ(window->lstMatches->currentRow(), 0);
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见蛇"));
  EXPECT_EQ(window->memReading->toPlainText(), kSnakeReading);
  // The field keeps the keyboard, to type on; the window stays open.
  EXPECT_EQ(QApplication::focusWidget(), window->edtDream);
  EXPECT_TRUE(window->isVisible());
  // A new word starts a new list and takes the old reading away.
  Type(window->edtDream, QStringLiteral("蛇"));
  EXPECT_TRUE(window->memReading->toPlainText().isEmpty());
  EXPECT_TRUE(window->lblTitle->text().isEmpty());
}

TEST_F(DreamWindow, DownGoesIntoTheListWhereTheArrowsReadOneDreamAfterAnother) {
  Open(DreamTab::Search);
  Type(window->edtDream, QStringLiteral("水"));
  // Down with no current row moves the focus into the list and makes row 0 current, which shows
  // 梦见水 at once.
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), window->lstMatches);
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见水"));
  Press(Qt::Key_Down);
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见洪水"));
  EXPECT_EQ(window->memReading->toPlainText(), QStringLiteral("梦见洪水的解说。\n洪水在梦里出现。"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);  // past the last match: it stays there
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见下雨"));
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见水"));
  // Up on the first match goes back to the field, to type on.
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), window->edtDream);
  // Back in the field, the typing lands after 水. The text 水灾 leaves only 梦见洪水.
  Type(window->edtDream, QStringLiteral("灾"));
  EXPECT_EQ(Rows(window->lstMatches), (QStringList{"梦见洪水"}));
}

TEST_F(DreamWindow, NothingFoundIsSaidInTheListAndNothingCanBeChosen) {
  Open(DreamTab::Search);
  // A Chinese word and a pinyin string that match nothing must both give the same single line,
  // which cannot be selected.
  for (const QString& word : {QStringLiteral("飞机"), QStringLiteral("zzq")}) {
    window->edtDream->clear();
    Type(window->edtDream, word);
    EXPECT_EQ(Rows(window->lstMatches), QStringList{QStringLiteral("没有找到相关的梦，换个词试试")});
    EXPECT_FALSE(window->lstMatches->item(0)->flags() & Qt::ItemIsSelectable);
    // Enter, Down and Space are each tried on that line; none of them may choose it or show a
    // reading.
    QTest::keyClick(window->edtDream, Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_TRUE(window->lstMatches->selectedItems().isEmpty());
    EXPECT_TRUE(window->lblTitle->text().isEmpty());
    EXPECT_TRUE(window->memReading->toPlainText().isEmpty());
    // Up still returns to the field, even though no row could be chosen.
    Press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window->edtDream);
  }
  // Emptying the field lists the whole book again.
  window->edtDream->clear();
  // Clearing the field is itself a text change, so the search runs again for the empty text.
  EXPECT_EQ(window->lstMatches->count(), int(qorvane::testing::FixtureDreams().size()));
}

TEST_F(DreamWindow, AClickOnAMatchReadsIt) {
  Open(DreamTab::Search);
  // The lower-case ktv must find 梦见KTV.
  Type(window->edtDream, QStringLiteral("ktv"));
  ASSERT_EQ(Rows(window->lstMatches), QStringList{QStringLiteral("梦见KTV")});
  QListWidgetItem* item = window->lstMatches->item(0);
  // List views take mouse events on their viewport, so the click goes to the item's centre in
  // viewport coordinates.
  QTest::mouseClick(window->lstMatches->viewport(), Qt::LeftButton, {},
                    window->lstMatches->visualItemRect(item).center());
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见KTV"));
}

// 解梦全书 by the keyboard alone: the chapters in the book's order, → opens
// one, the dreams in pinyin order, Enter opens and closes a chapter.
TEST_F(DreamWindow, TheBookPageBrowsesChaptersAndTheirDreams) {
  Open(DreamTab::Book);
  EXPECT_EQ(window->PageControl1->currentWidget(), window->TabBook);
  EXPECT_EQ(QApplication::focusWidget(), window->treeBook);
  QStringList chapters;
  for (int i = 0; i < window->treeBook->topLevelItemCount(); ++i) {
    chapters << window->treeBook->topLevelItem(i)->text(0);
    EXPECT_FALSE(window->treeBook->topLevelItem(i)->isExpanded());
  }
  // The fixture's chapters in the book's order, with none open at the start.
  EXPECT_EQ(chapters, (QStringList{"人物", "动物", "植物", "物品", "活动", "生活", "自然"}));
  // Opening on the book page makes the first chapter current and shows its name above the reading.
  EXPECT_EQ(window->treeBook->currentItem(), window->treeBook->topLevelItem(0));
  EXPECT_EQ(window->lblBookTitle->text(), QStringLiteral("人物"));

  Press(Qt::Key_Down);
  QTreeWidgetItem* animals = window->treeBook->currentItem();
  ASSERT_EQ(animals->text(0), QStringLiteral("动物"));
  EXPECT_EQ(window->lblBookTitle->text(), QStringLiteral("动物"));
  EXPECT_TRUE(window->memBook->toPlainText().contains(QStringLiteral("4 个梦")));
  // Dreams under a chapter come in pinyin order: bei, gou, mao, she.
  EXPECT_EQ(Children(animals), (QStringList{"梦见被蛇追", "梦见狗", "梦见猫", "梦见蛇"}));
  Press(Qt::Key_Right);
  EXPECT_TRUE(animals->isExpanded());
  Press(Qt::Key_Down);
  EXPECT_EQ(window->lblBookTitle->text(), QStringLiteral("梦见被蛇追"));
  // Home jumps to the first top-level item, 人物.
  Press(Qt::Key_Home);
  EXPECT_EQ(window->lblBookTitle->text(), QStringLiteral("人物"));
  Press(Qt::Key_Down);
  // Enter toggles the chapter through itemActivated, closing it and then opening it again.
  Press(Qt::Key_Return);
  EXPECT_FALSE(animals->isExpanded());
  Press(Qt::Key_Return);
  EXPECT_TRUE(animals->isExpanded());
  // Four Downs walk through the open chapter's four dreams and end on 梦见蛇.
  for (int i = 0; i < 4; ++i) Press(Qt::Key_Down);
  EXPECT_EQ(window->lblBookTitle->text(), QStringLiteral("梦见蛇"));
  EXPECT_EQ(window->memBook->toPlainText(), kSnakeReading);
}

TEST_F(DreamWindow, EachPageTakesTheKeyboardToWhereItsWorkStarts) {
  Open(DreamTab::Search);
  // Page turns made by code also move the focus, through the currentChanged connection.
  window->PageControl1->setCurrentWidget(window->TabBook);
  EXPECT_EQ(QApplication::focusWidget(), window->treeBook);
  window->PageControl1->setCurrentWidget(window->TabSearch);
  EXPECT_EQ(QApplication::focusWidget(), window->edtDream);
  // Ctrl+Tab turns the page, as in any tabbed window.
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window->PageControl1->currentWidget(), window->TabBook);
  // The notice sits under both pages, so it stays visible after the turn.
  EXPECT_TRUE(window->lblNotice->isVisible());
}

TEST_F(DreamWindow, EscapeClosesAndFreesTheWindowFromEitherPage) {
  for (DreamTab tab : {DreamTab::Search, DreamTab::Book}) {
    Open(tab);
    // On the search page the field holds text when Escape is pressed.
    if (tab == DreamTab::Search) Type(window->edtDream, QStringLiteral("蛇"));
    Press(Qt::Key_Escape);
    // window may already be null at this point, so it is checked before isVisible is read.
    EXPECT_FALSE(window && window->isVisible());
    // A deferred delete happens only when posted DeferredDelete events are sent; sending them here
    // lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
}

TEST_F(DreamWindow, EveryControlIsNamedForAScreenReader) {
  Open(DreamTab::Search);
  // Both reading panes must report the same accessible name.
  const std::pair<QWidget*, const char*> controls[] = {
      {window->edtDream, "梦见了什么"}, {window->lstMatches, "找到的梦"},   {window->memReading, "梦的解说"},
      {window->treeBook, "解梦全书目录"}, {window->memBook, "梦的解说"},     {window->RzBitBtn2, "关闭"},
      {window->PageControl1, "周公解梦"},
  };
  for (const auto& [control, name] : controls) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
  }
  // The window sets no accessible name of its own, so its name comes from its window title.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), QStringLiteral("周公解梦"));
  // A match reads as its title; the nothing-found line as what it says.
  Type(window->edtDream, QStringLiteral("飞机"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->lstMatches);
  // Child 0 of the list's accessible interface is its first row, here the nothing-found line.
  ASSERT_GT(list->childCount(), 0);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("没有找到相关的梦，换个词试试"));
}

// Titles and readings come from a file: they show as written, never as markup.
TEST(DreamWindowText, ShowsTitlesAndReadingsAsPlainText) {
  // The single dream's title and reading hold HTML tags and an entity.
  auto* window = new TFrmDream(DreamBook({{"其他", "梦见<b>粗</b>", "粗", "<i>斜</i>&amp;"}}), DreamTab::Search);
  // The window is freed by hand at the end, and the guard's data() is null if it is already gone.
  QPointer<TFrmDream> guard(window);
  window->show();
  // Enter in the field chooses the only match and shows it.
  QTest::keyClick(window->edtDream, Qt::Key_Return);
  EXPECT_EQ(window->lblTitle->text(), QStringLiteral("梦见<b>粗</b>"));
  EXPECT_EQ(window->lblTitle->textFormat(), Qt::PlainText);
  EXPECT_EQ(window->memReading->toPlainText(), QStringLiteral("<i>斜</i>&amp;"));
  delete guard.data();
}

// An empty book (a table without rows) still opens, and says nothing is there.
TEST(DreamWindowText, AnEmptyBookOpensAndSaysSo) {
  // With an empty book there are no chapters, and the empty field's search finds nothing, so the
  // match list shows the nothing-found line.
  auto* window = new TFrmDream(DreamBook(), DreamTab::Book);
  QPointer<TFrmDream> guard(window);
  window->show();
  EXPECT_EQ(window->treeBook->topLevelItemCount(), 0);
  EXPECT_EQ(Rows(window->lstMatches), QStringList{QStringLiteral("没有找到相关的梦，换个词试试")});
  delete guard.data();
}
