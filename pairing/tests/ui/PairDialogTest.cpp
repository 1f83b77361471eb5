// The three pairing windows, used as a person would: choose, 测算, read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "content/tests/TestDatabase.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "pairing/tests/PairFixture.h"
#include "pairing/ui/TFrmAnimalPair.h"
#include "pairing/ui/TFrmBloodPair.h"
#include "pairing/ui/TFrmSignPair.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

// Picks item `index` with the keyboard: Home, then Down.
void ChooseByKeys(QComboBox* chooser, int index) {
  // Home selects item 0 even from an empty chooser, and each Down moves one item. Moving by keys
  // emits activated like a user choice, so the birth-field link reacts; for example, 6 on the sign
  // chooser lands on 天秤座.
  QTest::keyClick(chooser, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(chooser, Qt::Key_Down);
}

// What the result box shows, caption values in order.
QStringList Shown(const PairDialog& dialog) {
  // The order is the row order of the result grid. An untouched window gives five empty strings,
  // which the refusal tests compare against.
  return {dialog.lblPair->text(), dialog.lblRelation->text(), dialog.lblRating->text(), dialog.lblTitle->text(),
          dialog.lblReading->text()};
}

// This is the text a screen reader speaks. An object without an accessible interface yields an
// empty string.
QString AccessibleName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The focus checks need an active window; the ASSERT ends only this helper.
void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Each test gets fresh fixture content in a temporary directory and a recorder whose infos and
// errors lists it checks.
class PairWindows : public ::testing::Test {
 protected:
  PairWindows() { MakePairFixture(content.path()); }

  // Each window frees itself when closed; these hold it until then.
  template <class Dialog, class... Args>
  Dialog& Open(Args&&... args) {
    // The window is shown unparented here, and a QPointer tracks it. When the window deletes
    // itself on close, the pointer turns null, so the destructor's delete of data() then deletes
    // nullptr.
    auto* dialog = new Dialog(content.path(), std::forward<Args>(args)...);
    opened_.emplace_back(dialog);
    dialog->show();
    return *dialog;
  }

  TempDir content;
  MessageRecorder messages;

 private:
  std::vector<QPointer<QWidget>> opened_;

 public:
  ~PairWindows() override {
    for (const QPointer<QWidget>& window : opened_) delete window.data();
  }
};

// Because the sign captions have no relation, that row is hidden and its text stays empty.
TEST_F(PairWindows, SignsStartOnTheSelectedSignAndShowTheirReading) {
  auto& dialog = Open<TFrmSignPair>("白羊座");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("星座配对"));
  EXPECT_EQ(dialog.cbxFirst->currentText(), QStringLiteral("白羊座"));
  EXPECT_EQ(dialog.cbxSecond->currentIndex(), -1);
  ASSERT_EQ(dialog.cbxSecond->count(), 12);
  EXPECT_EQ(dialog.cbxSecond->itemText(11), QStringLiteral("双鱼座"));
  ChooseByKeys(dialog.cbxSecond, 6);
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(Shown(dialog), (QStringList{"白羊座 与 天秤座", "", "★★★☆☆", "对镜相望", "白羊座与天秤座的解析。"}));
  EXPECT_FALSE(dialog.lblRelation->isVisible());
  EXPECT_TRUE(dialog.lblNote->isVisible());
  EXPECT_TRUE(dialog.lblNote->text().contains(QStringLiteral("仅供娱乐")));
  EXPECT_TRUE(messages.infos.isEmpty());
}

// With one chooser empty, 测算 shows only the refusal and leaves all five labels blank.
TEST_F(PairWindows, WithoutASelectedSignBothChoosersStartEmptyAndMustBeChosen) {
  auto& dialog = Open<TFrmSignPair>("");
  EXPECT_EQ(dialog.cbxFirst->currentIndex(), -1);
  ChooseByKeys(dialog.cbxSecond, 4);
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.infos, QStringList{"请选择两个星座！"});
  EXPECT_EQ(Shown(dialog), (QStringList{"", "", "", "", ""}));
  // The pair shows in the order chosen; its text is the same.
  ChooseByKeys(dialog.cbxFirst, 6);
  ChooseByKeys(dialog.cbxSecond, 0);
  // Return in the chooser presses RzBitBtn1, the dialog's default button.
  QTest::keyClick(dialog.cbxSecond, Qt::Key_Return);  // Enter computes too
  EXPECT_EQ(Shown(dialog), (QStringList{"天秤座 与 白羊座", "", "★★★☆☆", "对镜相望", "白羊座与天秤座的解析。"}));
}

// The chooser changes while the user types, before any 测算, through FollowBirth.
TEST_F(PairWindows, ABirthYearTypedChoosesItsAnimal) {
  auto& dialog = Open<TFrmAnimalPair>();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("生肖配对"));
  TypeKeys(dialog.edtFirstBirth, QStringLiteral("1984"));
  EXPECT_EQ(dialog.cbxFirst->currentText(), QStringLiteral("鼠"));
  TypeKeys(dialog.edtSecondBirth, QStringLiteral("1990"));
  EXPECT_EQ(dialog.cbxSecond->currentText(), QStringLiteral("马"));
  QTest::keyClick(dialog.edtSecondBirth, Qt::Key_Return);
  EXPECT_EQ(Shown(dialog), (QStringList{"鼠 与 马", "六冲", "下等", "子午相冲", "鼠与马的解析。"}));
  EXPECT_TRUE(dialog.lblRelation->isVisible());
  EXPECT_TRUE(dialog.lblBirthHint->text().contains(QStringLiteral("1900")));

  // A choice in the chooser replaces the year; a second 测算 replaces every label.
  ChooseByKeys(dialog.cbxSecond, 1);
  EXPECT_TRUE(dialog.edtSecondBirth->text().isEmpty());
  EXPECT_EQ(dialog.edtFirstBirth->text(), QStringLiteral("1984"));
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(Shown(dialog), (QStringList{"鼠 与 牛", "六合", "上等", "子丑相合", "鼠与牛的解析。"}));
  EXPECT_TRUE(messages.infos.isEmpty());
}

// A birth date in January, before the lunar New Year, belongs to the
// previous year's animal.
TEST_F(PairWindows, ABirthDateBeforeTheLunarNewYearKeepsThePreviousAnimal) {
  auto& dialog = Open<TFrmAnimalPair>();
  TypeKeys(dialog.edtFirstBirth, QStringLiteral("1992-01-20"));  // still 辛未, the year of the goat
  EXPECT_EQ(dialog.cbxFirst->currentText(), QStringLiteral("羊"));
  TypeKeys(dialog.edtSecondBirth, QStringLiteral("1992-02-20"));  // 壬申, the monkey
  EXPECT_EQ(dialog.cbxSecond->currentText(), QStringLiteral("猴"));
}

// takeFirst empties the list after each check, so every input must give exactly one message.
TEST_F(PairWindows, ABirthTheCalendarCannotPlaceIsRefusedAndNothingIsRead) {
  auto& dialog = Open<TFrmAnimalPair>();
  ChooseByKeys(dialog.cbxFirst, 0);
  for (const char* typed : {"1800", "1984-02-30", "84"}) {
    // clear() emits no textEdited, so the chooser keeps whatever the previous input left.
    dialog.edtSecondBirth->clear();
    TypeKeys(dialog.edtSecondBirth, QString::fromUtf8(typed));
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(messages.infos.size(), 1) << typed;
    EXPECT_EQ(messages.infos.takeFirst(),
              QStringLiteral("请输入1900-2200年间的出生年份（如1984）或出生日期（如1984-01-15）！"));
    EXPECT_EQ(Shown(dialog), (QStringList{"", "", "", "", ""})) << typed;
  }
  // On its way to 1984-02-30 the field named 1984's rat for a moment; once it
  // names nothing, the chooser is empty again, as it was before typing.
  EXPECT_EQ(dialog.cbxSecond->currentIndex(), -1);
  // The field still holds "84", so 测算 refuses again.
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.infos, QStringList{"请输入1900-2200年间的出生年份（如1984）或出生日期（如1984-01-15）！"});
  messages.infos.clear();
  // Emptied by the user, the field leaves the chooser to itself.
  dialog.edtSecondBirth->selectAll();
  // Backspace is a user edit with empty text. The chooser goes back to its own choice, none here,
  // and the now-empty field is skipped, so the choice refusal appears.
  QTest::keyClick(dialog.edtSecondBirth, Qt::Key_Backspace);
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.infos, QStringList{"请选择两个生肖，或输入出生年份！"});
}

// Choosing 虎 records index 2; typing shows 马; erasing brings back 2.
TEST_F(PairWindows, ClearingABirthGivesTheChooserBackItsOwnChoice) {
  auto& dialog = Open<TFrmAnimalPair>();
  ChooseByKeys(dialog.cbxFirst, 2);  // 虎
  TypeKeys(dialog.edtFirstBirth, QStringLiteral("1990"));
  EXPECT_EQ(dialog.cbxFirst->currentText(), QStringLiteral("马"));
  dialog.edtFirstBirth->selectAll();
  QTest::keyClick(dialog.edtFirstBirth, Qt::Key_Backspace);
  EXPECT_EQ(dialog.cbxFirst->currentText(), QStringLiteral("虎"));
}

// The pair line keeps the chosen order, AB first; the reading text comes from the content as it is
// stored.
TEST_F(PairWindows, BloodTypes) {
  auto& dialog = Open<TFrmBloodPair>();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("血型配对"));
  ASSERT_EQ(dialog.cbxFirst->count(), 4);
  EXPECT_EQ(dialog.cbxFirst->itemText(3), QStringLiteral("AB型"));
  ChooseByKeys(dialog.cbxFirst, 3);
  ChooseByKeys(dialog.cbxSecond, 2);
  QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(Shown(dialog), (QStringList{"AB型 与 O型", "", "★★★☆☆", "各有天地", "O与AB的解析。"}));
}

// Without a readable BrelmFile.dll 测算 ends as every content reading ends:
// nothing changed, and one message that names the file.
TEST(PairWindowsWithoutContent, ComputingChangesNothingAndNamesTheFile) {
  // There is no fixture, so the directory has no content file.
  TempDir empty;
  MessageRecorder messages;
  auto* dialog = new TFrmBloodPair(empty.path());
  // Nothing closes this window, so the unique_ptr alone deletes it.
  std::unique_ptr<QWidget> guard(dialog);
  dialog->show();
  ChooseByKeys(dialog->cbxFirst, 0);
  ChooseByKeys(dialog->cbxSecond, 2);
  QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
  EXPECT_EQ(Shown(*dialog), (QStringList{"", "", "", "", ""}));
  // The failed read reports only through errors; no info box appears.
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_EQ(messages.errors, QStringList{QStringLiteral("内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。")});
}

// The last expected entry is cbxFirst again, so Tab wraps from 关闭 back to the start.
TEST_F(PairWindows, TabWalksEachRowThenTheButtonsAndEscapeCloses) {
  auto& animals = Open<TFrmAnimalPair>();
  ShowActive(animals);
  const QList<QWidget*> expected = {animals.cbxFirst, animals.edtFirstBirth, animals.cbxSecond,
                                    animals.edtSecondBirth, animals.RzBitBtn1, animals.RzBitBtn2,
                                    animals.cbxFirst};
  EXPECT_EQ(QApplication::focusWidget(), animals.cbxFirst);
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << i;
  }
  QPointer<QWidget> watch(&animals);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The self-deletion is posted, so DeferredDelete events must be processed before the QPointer
  // turns null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());  // it frees itself

  // With no sign given, focus starts on cbxFirst, so three Tabs reach 关闭.
  auto& signs = Open<TFrmSignPair>("");
  ShowActive(signs);
  for (QWidget* next : {static_cast<QWidget*>(signs.cbxSecond), static_cast<QWidget*>(signs.RzBitBtn1),
                        static_cast<QWidget*>(signs.RzBitBtn2)}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  // Enter on 关闭 closes rather than computes.
  QPointer<QWidget> signsWatch(&signs);
  // Both choosers are empty, so an empty infos list afterwards shows 测算 never ran.
  QTest::keyClick(signs.RzBitBtn2, Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(signsWatch.isNull());
  EXPECT_TRUE(messages.infos.isEmpty());
}

// The choosers take their names from buddy prompts, the fields and value labels from
// setAccessibleName, and the window from its title.
TEST_F(PairWindows, AScreenReaderHearsWhatEachControlIs) {
  auto& dialog = Open<TFrmAnimalPair>();
  EXPECT_EQ(AccessibleName(dialog.cbxFirst), QStringLiteral("您的生肖："));
  EXPECT_EQ(AccessibleName(dialog.cbxSecond), QStringLiteral("对方生肖："));
  EXPECT_EQ(AccessibleName(dialog.edtFirstBirth), QStringLiteral("您的出生年份或日期"));
  EXPECT_EQ(AccessibleName(dialog.edtSecondBirth), QStringLiteral("对方的出生年份或日期"));
  EXPECT_EQ(AccessibleName(dialog.lblRating), QStringLiteral("配对等级："));
  EXPECT_EQ(AccessibleName(dialog.lblReading), QStringLiteral("配对解析："));
  EXPECT_EQ(AccessibleName(&dialog), QStringLiteral("生肖配对"));
}

// The reading's longest text (250 characters) fits the result box.
TEST_F(PairWindows, TheLongestReadingFitsItsBox) {
  // All three windows get the same 250-character worst case. processEvents applies the layout
  // first, so the label's real size is compared.
  for (PairDialog* dialog : std::initializer_list<PairDialog*>{&Open<TFrmSignPair>(""), &Open<TFrmAnimalPair>(),
                                                              &Open<TFrmBloodPair>()}) {
    dialog->lblReading->setText(QString(250, QChar(u'字')));
    dialog->lblPair->setText(QStringLiteral("白羊座 与 天秤座"));
    QApplication::processEvents();
    const int needed = dialog->lblReading->heightForWidth(dialog->lblReading->width());
    EXPECT_LE(needed, dialog->lblReading->height()) << dialog->windowTitle().toStdString();
    EXPECT_TRUE(dialog->lblNote->geometry().bottom() <= dialog->height());
  }
}

}  // namespace
