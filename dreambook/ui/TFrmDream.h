#pragma once
#include <QDialog>
#include <cstddef>
#include <optional>

#include "dreambook/DreamBook.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qorvane {

// The page the window opens on: 周公解析 finds a dream, 解梦全书 browses the book.
enum class DreamTab { Search = 0, Book = 1 };

// The dream book window. Its first page finds a dream as the user types:
// the list narrows at every keystroke, Enter picks the first match, Down
// goes from the field into the list, and the chosen dream's reading shows
// below. Its second page lists the chapters and, under each, its dreams in
// pinyin order. The book is read by the command that opens the window and
// handed over whole; the window only shows it. It frees itself when closed,
// which also empties the program-wide reference that opened it.
class TFrmDream : public QDialog {
  Q_OBJECT

 public:
  TFrmDream(DreamBook book, DreamTab tab, QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  // 周公解析
  QWidget* TabSearch;
  QLabel* lblSearch;
  QLineEdit* edtDream;       // the search field
  QListWidget* lstMatches;   // the dreams that match, or the nothing-found line
  QLabel* lblTitle;          // the chosen dream
  QPlainTextEdit* memReading;
  // 解梦全书
  QWidget* TabBook;
  QTreeWidget* treeBook;     // chapters, each with its dreams
  QLabel* lblBookTitle;
  QPlainTextEdit* memBook;
  // Under both pages
  QLabel* lblNotice;         // 仅供娱乐
  QPushButton* RzBitBtn2;    // 关闭

  // The line the match list shows when nothing matches.
  static QString NothingFoundText();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSearchPage();
  void BuildBookPage();
  // The search page follows the field: a new list, no dream chosen yet.
  void edtDreamChange();
  // Enter in the field: the first match is chosen and shown.
  void edtDreamKeyPress();
  void lstMatchesChange();
  void treeBookChange();
  void treeBookActivate(QTreeWidgetItem* item);

  // The book entry a list or tree item stands for; none for a chapter or
  // the nothing-found line.
  static std::optional<std::size_t> EntryOf(const QListWidgetItem* item);
  static std::optional<std::size_t> EntryOf(const QTreeWidgetItem* item);
  void ShowEntry(QLabel* title, QPlainTextEdit* reading, std::optional<std::size_t> entry);

  DreamBook book_;
};

}  // namespace qorvane
