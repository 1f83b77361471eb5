/*
 * Builds the dream book window from a DreamBook it owns and keeps every list and reading pane in
 * step with that book. The constructor builds both pages, fixes the tab order, sizes and centres
 * the window, then fills the match list once through edtDreamChange before it connects the
 * page-turn handler. List and tree items hold only the position of their entry under kEntryRole;
 * EntryOf reads it back, and ShowEntry turns it into a title and a reading, or clears both when
 * there is none. Widget signals reach the handlers through RunCommand, and an event filter on the
 * field and the list moves the keyboard between them on Down and Up.
 */
#include "dreambook/ui/TFrmDream.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "dreambook/DreamSearch.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"

namespace qorvane {

namespace {

// Where a list or tree item keeps the position of its entry in the book.
constexpr int kEntryRole = Qt::UserRole;

// Passes the byte count along with the data, so the whole string is converted even when it holds a
// NUL byte.
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The reading: plain text that can be read, selected and copied, never edited.
QPlainTextEdit* MakeReadingPane(const QString& accessibleName, QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setReadOnly(true);
  // Selection by mouse and keyboard keeps the reading copyable; with no editable flag among these,
  // the pane takes no typing.
  pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pane->setFont(SongFont(14));
  pane->setAccessibleName(accessibleName);
  return pane;
}

// The title above a reading: the dream's own words, never markup.
QLabel* MakeTitleLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // PlainText stops QLabel from guessing that a title is rich text, so 梦见<b>粗</b> shows its angle
  // brackets exactly as written.
  label->setTextFormat(Qt::PlainText);
  QFont bold = SongFont(14);
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The chosen row in a deeper blue than the program's selection colour:
// white on the program's #308CC6 reaches a contrast of 3.7, under the 4.5
// that ordinary text needs; on #1F5F9F it reaches 6.6. The text colour is
// fixed with the background, whatever palette the desktop brings.
void UseReadableSelection(QAbstractItemView* view) {
  QPalette palette = view->palette();
  // Both the active and the inactive groups are set, so the chosen row keeps the same contrast
  // after the window loses focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, QColor(0x1F, 0x5F, 0x9F));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  view->setPalette(palette);
}

}  // namespace

TFrmDream::TFrmDream(DreamBook book, DreamTab tab, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      book_(std::move(book)) {
  // The dialog is freed through a deferred delete once it closes, so any QPointer to it becomes
  // null after posted events run.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("FrmDream"));
  setWindowTitle(QStringLiteral("周公解梦"));
  setFont(SongFont(12));

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setAccessibleName(QStringLiteral("周公解梦"));
  // The search page is added first and so gets tab index 0; the book page gets index 1.
  BuildSearchPage();
  BuildBookPage();

  lblNotice = new QLabel(QStringLiteral("仅供娱乐：梦的说法出自民间传统，图个有趣，不必当真。"), this);
  lblNotice->setObjectName(QStringLiteral("lblNotice"));
  RzBitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
  RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
  // Enter belongs to the field and the lists: no button takes it as the default.
  RzBitBtn2->setAutoDefault(false);
  RzBitBtn2->setDefault(false);
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblNotice, 1);
  bottom->addWidget(RzBitBtn2);
  auto* body = new QVBoxLayout(this);
  body->addWidget(PageControl1, 1);
  body->addLayout(bottom);

  // One keyboard chain runs across both pages: field, list, reading, then tree, its reading, and
  // last the close button.
  setTabOrder(edtDream, lstMatches);
  setTabOrder(lstMatches, memReading);
  setTabOrder(memReading, treeBook);
  setTabOrder(treeBook, memBook);
  setTabOrder(memBook, RzBitBtn2);

  setMinimumSize(480, 400);
  resize(620, 500);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // rect() already has the size set by resize just above, so resize must come first for the
    // centre offset to be right.
    move(screen->availableGeometry().center() - rect().center());
  }

  // With the field still empty, the search lists the whole book and no row is current, so either
  // page opens with a full list.
  edtDreamChange();
  if (tab == DreamTab::Book) {
    PageControl1->setCurrentWidget(TabBook);
    // An empty book has no chapters, so a current item is set only when one exists; setting it
    // runs treeBookChange, which shows the chapter's name.
    if (treeBook->topLevelItemCount() > 0) treeBook->setCurrentItem(treeBook->topLevelItem(0));
    treeBook->setFocus();
  } else {
    PageControl1->setCurrentWidget(TabSearch);
    edtDream->setFocus();
  }
  // Each page brings the keyboard to where its work starts.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
    if (PageControl1->currentWidget() == TabSearch) {
      edtDream->setFocus();
    } else {
      treeBook->setFocus();
    }
  });
}

QString TFrmDream::NothingFoundText() { return QStringLiteral("没有找到相关的梦，换个词试试"); }

void TFrmDream::BuildSearchPage() {
  TabSearch = new QWidget;
  TabSearch->setObjectName(QStringLiteral("TabSearch"));

  // The (&W) makes Alt+W a shortcut, and setBuddy below sends it to the field.
  lblSearch = new QLabel(QStringLiteral("梦见了什么(&W)："), TabSearch);
  edtDream = new QLineEdit(TabSearch);
  edtDream->setObjectName(QStringLiteral("edtDream"));
  edtDream->setPlaceholderText(QStringLiteral("如 蛇、掉牙、考试，或拼音 she、首字母 ys"));
  edtDream->setAccessibleName(QStringLiteral("梦见了什么"));
  edtDream->setClearButtonEnabled(true);
  lblSearch->setBuddy(edtDream);
  // This filter on the field and the list is what lets Down and Up cross between them; see
  // eventFilter.
  edtDream->installEventFilter(this);

  lstMatches = new QListWidget(TabSearch);
  lstMatches->setObjectName(QStringLiteral("lstMatches"));
  lstMatches->setAccessibleName(QStringLiteral("找到的梦"));
  lstMatches->setUniformItemSizes(true);
  UseReadableSelection(lstMatches);
  lstMatches->installEventFilter(this);

  lblTitle = MakeTitleLabel(TabSearch);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  memReading = MakeReadingPane(QStringLiteral("梦的解说"), TabSearch);
  memReading->setObjectName(QStringLiteral("memReading"));
  memReading->setPlaceholderText(QStringLiteral("在左边选一个梦，这里显示它的解说。"));

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(lblSearch);
  searchRow->addWidget(edtDream, 1);

  auto* reading = new QVBoxLayout;
  reading->addWidget(lblTitle);
  reading->addWidget(memReading, 1);

  auto* columns = new QHBoxLayout;
  columns->addWidget(lstMatches, 2);
  columns->addLayout(reading, 3);

  auto* page = new QVBoxLayout(TabSearch);
  page->addLayout(searchRow);
  page->addLayout(columns, 1);
  PageControl1->addTab(TabSearch, QStringLiteral("周公解析"));

  // Every change to the text rebuilds the list, Enter chooses the first match, and a change of row
  // shows its reading. Each handler runs inside RunCommand.
  connect(edtDream, &QLineEdit::textChanged, this, [this] { RunCommand([this] { edtDreamChange(); }); });
  connect(edtDream, &QLineEdit::returnPressed, this, [this] { RunCommand([this] { edtDreamKeyPress(); }); });
  connect(lstMatches, &QListWidget::currentRowChanged, this,
          [this] { RunCommand([this] { lstMatchesChange(); }); });
}

void TFrmDream::BuildBookPage() {
  TabBook = new QWidget;
  TabBook->setObjectName(QStringLiteral("TabBook"));

  treeBook = new QTreeWidget(TabBook);
  treeBook->setObjectName(QStringLiteral("treeBook"));
  treeBook->setAccessibleName(QStringLiteral("解梦全书目录"));
  treeBook->setHeaderHidden(true);
  treeBook->setColumnCount(1);
  treeBook->setUniformRowHeights(true);
  UseReadableSelection(treeBook);
  // Chapters follow the order Categories gives, and the dreams under each follow EntriesIn. Only
  // dream items store a position, which is how EntryOf tells a dream from a chapter.
  for (const std::string& category : book_.Categories()) {
    auto* chapter = new QTreeWidgetItem(treeBook, QStringList{Text(category)});
    for (std::size_t entry : book_.EntriesIn(category)) {
      auto* dream = new QTreeWidgetItem(chapter, QStringList{Text(book_.Entries()[entry].title)});
      dream->setData(0, kEntryRole, QVariant::fromValue(static_cast<qulonglong>(entry)));
    }
  }

  lblBookTitle = MakeTitleLabel(TabBook);
  lblBookTitle->setObjectName(QStringLiteral("lblBookTitle"));
  memBook = MakeReadingPane(QStringLiteral("梦的解说"), TabBook);
  memBook->setObjectName(QStringLiteral("memBook"));
  memBook->setPlaceholderText(QStringLiteral("在左边打开一类，选一个梦，这里显示它的解说。"));

  auto* reading = new QVBoxLayout;
  reading->addWidget(lblBookTitle);
  reading->addWidget(memBook, 1);

  auto* page = new QHBoxLayout(TabBook);
  page->addWidget(treeBook, 2);
  page->addLayout(reading, 3);
  PageControl1->addTab(TabBook, QStringLiteral("解梦全书"));

  connect(treeBook, &QTreeWidget::currentItemChanged, this, [this] { RunCommand([this] { treeBookChange(); }); });
  // itemActivated hands over the item itself, so the chapter that gets toggled is the one
  // activated.
  connect(treeBook, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { RunCommand([this, item] { treeBookActivate(item); }); });
}

void TFrmDream::edtDreamChange() {
  // toStdString yields UTF-8, the form SearchDreams is given here. An empty field yields the whole
  // book.
  const std::vector<std::size_t> matches = SearchDreams(book_, edtDream->text().toStdString());
  // Filled with its signals held back: a new list chooses no dream by itself.
  {
    const QSignalBlocker quiet(lstMatches);
    lstMatches->clear();
    if (matches.empty()) {
      // The nothing-found line stores no kEntryRole data, so EntryOf gives none for it, and Enter,
      // Down or Space show nothing.
      auto* nothing = new QListWidgetItem(NothingFoundText(), lstMatches);
      // A line to read, not a dream to choose.
      nothing->setFlags(Qt::ItemIsEnabled);
    }
    for (std::size_t entry : matches) {
      auto* item = new QListWidgetItem(Text(book_.Entries()[entry].title), lstMatches);
      item->setData(kEntryRole, QVariant::fromValue(static_cast<qulonglong>(entry)));
    }
    // Row -1 leaves no row current, so the reading stays empty until Enter, a click or Down
    // chooses one.
    lstMatches->setCurrentRow(-1);
  }
  // Runs after the blocker ends and clears the title and reading that the old list had shown.
  ShowEntry(lblTitle, memReading, std::nullopt);
}

void TFrmDream::edtDreamKeyPress() {
  // Row 0 is chosen only when it stands for a dream. Setting it emits currentRowChanged, which
  // shows the reading while the focus stays in the field.
  if (lstMatches->count() > 0 && EntryOf(lstMatches->item(0))) lstMatches->setCurrentRow(0);
}

void TFrmDream::lstMatchesChange() { ShowEntry(lblTitle, memReading, EntryOf(lstMatches->currentItem())); }

void TFrmDream::treeBookChange() {
  QTreeWidgetItem* item = treeBook->currentItem();
  if (item && !item->parent()) {
    // A chapter: say what it holds.
    lblBookTitle->setText(item->text(0));
    // %1 is the number of dreams under the chapter; for a chapter of four it reads 这一类共有 4 个梦.
    memBook->setPlainText(QStringLiteral("这一类共有 %1 个梦。展开它（→ 键或双击），选一个梦来读。")
                              .arg(item->childCount()));
    return;
  }
  // Reached for a dream item and for no item at all; a null item clears both panes.
  ShowEntry(lblBookTitle, memBook, EntryOf(item));
}

// Enter or a double click on a chapter opens or closes it.
void TFrmDream::treeBookActivate(QTreeWidgetItem* item) {
  // Dream items have a parent and are left alone, so activating one does nothing here.
  if (item && !item->parent()) item->setExpanded(!item->isExpanded());
}

std::optional<std::size_t> TFrmDream::EntryOf(const QListWidgetItem* item) {
  // Missing role data marks a chapter or the nothing-found line; a null item is treated the same
  // way.
  if (!item || !item->data(kEntryRole).isValid()) return std::nullopt;
  return static_cast<std::size_t>(item->data(kEntryRole).toULongLong());
}

std::optional<std::size_t> TFrmDream::EntryOf(const QTreeWidgetItem* item) {
  if (!item || !item->data(0, kEntryRole).isValid()) return std::nullopt;
  return static_cast<std::size_t>(item->data(0, kEntryRole).toULongLong());
}

void TFrmDream::ShowEntry(QLabel* title, QPlainTextEdit* reading, std::optional<std::size_t> entry) {
  // A position at or past the end of the book is treated like none, so Entries() is never indexed
  // out of range.
  if (!entry || *entry >= book_.Entries().size()) {
    title->clear();
    reading->clear();
    return;
  }
  const DreamEntry& dream = book_.Entries()[*entry];
  title->setText(Text(dream.title));
  reading->setPlainText(Text(dream.content));
}

bool TFrmDream::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // A key with any modifier but the keypad one is passed on, so Ctrl+Tab and Shift+Down keep their
  // usual meaning while a keypad arrow still counts as plain.
  if (key->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(watched, event);
  // Down leaves the field for the list, on the chosen dream or the first line.
  if (watched == edtDream && key->key() == Qt::Key_Down && lstMatches->count() > 0) {
    lstMatches->setFocus();
    if (lstMatches->currentRow() < 0) lstMatches->setCurrentRow(0);
    // Returning true consumes the key, so the field never handles this Down itself.
    return true;
  }
  // Up on the first line goes back to the field, to type on.
  if (watched == lstMatches && key->key() == Qt::Key_Up && lstMatches->currentRow() <= 0) {
    // <= 0 also covers -1, a list with no current row.
    edtDream->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qorvane
