#pragma once
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "pairing/PairReading.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qorvane {

// What tells the three pairing windows apart on screen.
struct PairDialogLook {
  QString caption;
  QSize size;
  QString firstPrompt;   // RzLabel1, before the first chooser
  QString secondPrompt;  // RzLabel2, before the second chooser
  QString placeholder;   // what an empty chooser shows
  QStringList choices;   // the choosers' items, in the order of the pair rule's indices
  QString choiceRefusal; // the information box when a chooser is still empty
  PairCaptions captions;
};

// The frame the three pairing windows share, in the look of the number
// dialogs: two choosers (empty at first), the compute and close buttons, the
// result box with the pair, its rating, title and reading, and the line that
// says the whole is for entertainment. 测算 reads the pair from BrelmFile.dll
// of the content directory; a failing read ends it silently with nothing
// changed, as every reading of the content database does. The window frees
// itself when it closes, which also empties the main window's reference to it.
class PairDialog : public QDialog {
  Q_OBJECT

 public:
  PairDialog(const PairDialogLook& look, PairReader reader, std::filesystem::path contentDirectory,
             QWidget* parent);

  QLabel* RzLabel1;
  QComboBox* cbxFirst;
  QLabel* RzLabel2;
  QComboBox* cbxSecond;
  QPushButton* RzBitBtn1;  // 测算, also Enter anywhere but on 关闭
  QPushButton* RzBitBtn2;  // 关闭
  QGroupBox* RzGroupBox1;  // 测算结果
  QLabel* lblPair;         // the two names in the order chosen
  QLabel* lblRelation;     // the animals' relation; hidden in the other windows
  QLabel* lblRating;       // stars or verdict, in red
  QLabel* lblTitle;
  QLabel* lblReading;      // word-wrapped
  QLabel* lblNote;         // 仅供娱乐

 protected:
  // The choosers' grid: prompts in column 0, choosers in column 1, rows 0
  // and 1; a window may add columns of its own.
  QGridLayout* Choosers() const { return choosers_; }
  // Everything from the choosers down, for a line a window adds under them.
  QVBoxLayout* Body() const { return body_; }
  // Runs first in 测算: takes whatever else a window lets the user type.
  // False when that was refused (the window has said why): nothing is read.
  virtual bool TakeTypedInput() { return true; }

 private:
  void RzBitBtn1Click();
  void ShowReading(const PairReading& reading);

  PairDialogLook look_;
  PairReader reader_;
  std::filesystem::path contentDirectory_;
  QGridLayout* choosers_;
  QVBoxLayout* body_;
};

}  // namespace qorvane
