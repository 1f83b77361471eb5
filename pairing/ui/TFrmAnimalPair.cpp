/*
 * Builds the animal-pair window on the shared pairing frame, with the animal names as choices and
 * ReadAnimalPair as the reader. Beside each chooser it adds a birth field in columns 2 and 3 of
 * the chooser grid, and puts a hint line between the entry row and the result box. FollowBirth
 * ties each field to its chooser while the user types or chooses. At 测算, TakeTypedInput checks
 * every non-empty field again before the frame reads the pair.
 */
#include "pairing/ui/TFrmAnimalPair.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <utility>

#include "pairing/AnimalNames.h"
#include "pairing/BirthAnimal.h"
#include "platform/ShowInfo.h"

namespace qorvane {

namespace {

// The order of kAnimalNames fixes the chooser indices that reach ReadAnimalPair, so index 0 is 鼠
// and index 2 is 虎.
QStringList AnimalChoices() {
  QStringList names;
  for (std::string_view name : kAnimalNames) names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return names;
}

const QString kBirthPrompt = QStringLiteral("或出生年份/日期：");

// Ten characters is exactly a YYYY-MM-DD date; a bare year needs only four.
QLineEdit* MakeBirthEdit(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setMaxLength(10);  // YYYY-MM-DD
  edit->setPlaceholderText(QStringLiteral("如1984-01-15"));
  // Both rows have the same caption: the name says whose birth it is.
  edit->setAccessibleName(accessibleName);
  return edit;
}

// The chooser follows the birth field: while the field names an animal the
// chooser shows it; otherwise (unfinished, wrong or empty) it shows the
// animal chosen in it last, or nothing. A choice made in the chooser
// replaces the birth typed.
void FollowBirth(QLineEdit* edit, QComboBox* chooser) {
  // Both lambdas share this heap-held index, and the connections keep it alive. It starts at -1,
  // so a field that names nothing leaves the chooser empty until the user picks in it.
  auto chosen = std::make_shared<int>(-1);
  // textEdited fires only on user edits, never on clear() or setText, so the clear() below does
  // not come back here. Example: chooser at 虎 (2), type 1990 and it shows 马; erase the field and
  // it returns to 2.
  QObject::connect(edit, &QLineEdit::textEdited, chooser, [chooser, chosen](const QString& text) {
    const std::optional<std::size_t> animal = BirthAnimal(text.toStdString());
    chooser->setCurrentIndex(animal ? static_cast<int>(*animal) : *chosen);
  });
  // activated fires only on a user choice, not on the setCurrentIndex above, so showing the
  // birth's animal never empties the field it came from.
  QObject::connect(chooser, &QComboBox::activated, edit, [edit, chosen](int index) {
    *chosen = index;
    edit->clear();
  });
}

}  // namespace

TFrmAnimalPair::TFrmAnimalPair(std::filesystem::path contentDirectory, QWidget* parent)
    : PairDialog({.caption = QStringLiteral("生肖配对"),
                  .size = QSize(460, 410),
                  .firstPrompt = QStringLiteral("您的生肖："),
                  .secondPrompt = QStringLiteral("对方生肖："),
                  .placeholder = QStringLiteral("请选择生肖"),
                  .choices = AnimalChoices(),
                  .choiceRefusal = QStringLiteral("请选择两个生肖，或输入出生年份！"),
                  .captions = kAnimalPairCaptions},
                 ReadAnimalPair, std::move(contentDirectory), parent) {
  RzLabel3 = new QLabel(kBirthPrompt, this);
  RzLabel3->setObjectName(QStringLiteral("RzLabel3"));
  edtFirstBirth = MakeBirthEdit("edtFirstBirth", QStringLiteral("您的出生年份或日期"), this);
  RzLabel4 = new QLabel(kBirthPrompt, this);
  RzLabel4->setObjectName(QStringLiteral("RzLabel4"));
  edtSecondBirth = MakeBirthEdit("edtSecondBirth", QStringLiteral("对方的出生年份或日期"), this);
  Choosers()->addWidget(RzLabel3, 0, 2);
  Choosers()->addWidget(edtFirstBirth, 0, 3);
  Choosers()->addWidget(RzLabel4, 1, 2);
  Choosers()->addWidget(edtSecondBirth, 1, 3);

  lblBirthHint = new QLabel(
      QStringLiteral("可不选生肖，直接输入%1-%2年间的出生年份（按农历年算，如1984）或出生日期"
                     "（如1984-01-15，春节前出生的属上一年的生肖）。")
          .arg(kBirthFirstYear)
          .arg(kBirthLastYear),
      this);
  lblBirthHint->setObjectName(QStringLiteral("lblBirthHint"));
  lblBirthHint->setWordWrap(true);
  // Index 1 puts the hint under the entry row (index 0) and above the result box.
  Body()->insertWidget(1, lblBirthHint);

  FollowBirth(edtFirstBirth, cbxFirst);
  FollowBirth(edtSecondBirth, cbxSecond);

  // Tab goes along each row, then to the buttons.
  setTabOrder(cbxFirst, edtFirstBirth);
  setTabOrder(edtFirstBirth, cbxSecond);
  setTabOrder(cbxSecond, edtSecondBirth);
  setTabOrder(edtSecondBirth, RzBitBtn1);
}

bool TFrmAnimalPair::TakeTypedInput() {
  // Empty or blank fields are skipped, so the chooser's own choice stands. The first field that
  // names no animal stops the loop, and the second field is not looked at.
  for (auto [edit, chooser] : {std::pair{edtFirstBirth, cbxFirst}, std::pair{edtSecondBirth, cbxSecond}}) {
    if (edit->text().trimmed().isEmpty()) continue;
    const std::optional<std::size_t> animal = BirthAnimal(edit->text().toStdString());
    if (!animal) {
      ShowInfo(QStringLiteral("请输入%1-%2年间的出生年份（如1984）或出生日期（如1984-01-15）！")
                   .arg(kBirthFirstYear)
                   .arg(kBirthLastYear));
      return false;
    }
    // Setting the index here also covers text that never emitted textEdited, so the reader always
    // gets the animal of the text now in the field.
    chooser->setCurrentIndex(static_cast<int>(*animal));
  }
  return true;
}

}  // namespace qorvane
