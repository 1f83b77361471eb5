// The net-name dialog driven as a user drives it: typing, Enter, the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ModalWindow.h"
#include "platform/ShowInfo.h"
#include "netname/ui/TFrmWangming.h"

using namespace qorvane;

namespace {

// Types text as key presses, one character at a time: QTest::keyClicks
// cannot send Chinese text.
void Type(QWidget* widget, const QString& text) {
  // Characters are sent one key event at a time.
  for (int i = 0; i < text.size(); ++i) {
    // A high surrogate and the unit after it go out together, so a character outside the Basic
    // Multilingual Plane, such as the emoji below, arrives whole. A high surrogate at the very end
    // is sent alone.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, pair ? 2 : 1), Qt::NoModifier);
    // Skips the low surrogate that was just sent with its pair.
    if (pair) ++i;
  }
}

// Each test gets a newly shown dialog. Every text that ShowInfo would show is collected in infos
// rather than displayed.
class TFrmWangmingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetShowInfoSinkForTesting([this](const QString& text) { infos.append(text); });
    dialog = new TFrmWangming;
    dialog->show();
  }
  void TearDown() override {
    // If the dialog has already deleted itself, the QPointer is null and the delete does nothing.
    // The sink is reset only after the delete, so anything shown during destruction still lands in
    // infos.
    delete dialog.data();
    SetShowInfoSinkForTesting({});
  }

  // Clears the edit, types the name and clicks 测算.
  void Calculate(const QString& name) {
    // The edit keeps the previous case's text, so it is cleared before typing, or the names would
    // run together.
    dialog->edtmun->clear();
    Type(dialog->edtmun, name);
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
  }

  // RzLabel11 carries the name line and RzLabel8 the personality line, as the expected texts below
  // show.
  QString NameLine() const { return dialog->RzLabel11->text(); }
  QString PersonalityLine() const { return dialog->RzLabel8->text(); }

  QPointer<TFrmWangming> dialog;
  QStringList infos;
};

const QString kPersonality = QStringLiteral("你的性格：");

}  // namespace

// The absence of minimize and maximize buttons, the delete-on-close attribute and the fixed label
// size are checked here alongside the captions.
TEST_F(TFrmWangmingTest, StartsWithItsCaptionControlsAndEmptyResult) {
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("网名与性格"));
  EXPECT_EQ(dialog->RzLabel1->text(), QStringLiteral("输入网名："));
  EXPECT_EQ(dialog->RzBitBtn1->text(), QStringLiteral("测算"));
  EXPECT_EQ(dialog->RzBitBtn2->text(), QStringLiteral("关闭"));
  EXPECT_EQ(dialog->RzGroupBox1->title(), QStringLiteral("测算结果"));
  EXPECT_EQ(dialog->edtmun->width(), 144);
  EXPECT_TRUE(dialog->RzLabel8->wordWrap());
  EXPECT_EQ(dialog->RzLabel8->size(), QSize(329, 75));
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(NameLine().isEmpty());
  EXPECT_TRUE(PersonalityLine().isEmpty());
}

// The name line shows the edit's text, which is upper case. So "tom2" and "f" come back as "TOM2"
// and "F", while the personality still follows the last letter.
TEST_F(TFrmWangmingTest, ShowsTheNameAndThePersonalityOfItsLastLetter) {
  const struct {
    QString typed;
    QString nameLine;
    QString personalityLine;
  } cases[] = {
      {QStringLiteral("小明"), QStringLiteral("你的网名：小明"),
       kPersonality + QStringLiteral("反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱")},
      {QStringLiteral("ABC"), QStringLiteral("你的网名：ABC"), kPersonality + QStringLiteral("可爱，较明显的自恋")},
      {QStringLiteral("tom2"), QStringLiteral("你的网名：TOM2"), kPersonality + QStringLiteral("老实，沉默")},
      {QStringLiteral("李四"), QStringLiteral("你的网名：李四"),
       kPersonality + QStringLiteral("心胸宽大，有深藏不露的自恋")},
      {QStringLiteral("  ABC!  "), QStringLiteral("你的网名：ABC!"), kPersonality + QStringLiteral("可爱，较明显的自恋")},
      {QStringLiteral("丽丽佛"), QStringLiteral("你的网名：丽丽佛"), kPersonality},
      {QStringLiteral("!!!"), QStringLiteral("你的网名：!!!"), kPersonality},
      {QStringLiteral("QQ9"), QStringLiteral("你的网名：QQ9"), kPersonality + QStringLiteral("有点懒惰")},
      {QStringLiteral("①⑩"), QStringLiteral("你的网名：①⑩"), kPersonality + QStringLiteral("煽情高手")},
      {QStringLiteral("f"), QStringLiteral("你的网名：F"), kPersonality + QStringLiteral("有抱负，志气高")},
      {QStringLiteral("h"), QStringLiteral("你的网名：H"), kPersonality + QStringLiteral("自立，自强，可依靠")},
      // typed through an input method in full-width mode: the edit shows
      // capitals, the reading is that of the ASCII name
      {QStringLiteral("ｔｏｍ２"), QStringLiteral("你的网名：TOM2"), kPersonality + QStringLiteral("老实，沉默")},
      {QStringLiteral("　ＡＢＣ　"), QStringLiteral("你的网名：ABC"), kPersonality + QStringLiteral("可爱，较明显的自恋")},
  };
  // The cases run in one dialog, one after another. Calculate clears the edit each time, so no
  // case sees an earlier name.
  for (const auto& c : cases) {
    Calculate(c.typed);
    EXPECT_EQ(NameLine(), c.nameLine) << c.typed.toStdString();
    EXPECT_EQ(PersonalityLine(), c.personalityLine) << c.typed.toStdString();
  }
  // No case may have raised the blank-name refusal.
  EXPECT_TRUE(infos.isEmpty());
}

// A name that looks like markup is the user's text all the same: both lines
// show it with its angle brackets, and draw every one of its characters.
TEST_F(TFrmWangmingTest, ANameThatLooksLikeMarkupIsShownAsTyped) {
  // The edit upper-cases the text, so the expected line holds "<B>X" and not "<b>x".
  Calculate(QStringLiteral("<b>x"));
  EXPECT_EQ(NameLine(), QStringLiteral("你的网名：<B>X"));
  EXPECT_EQ(PersonalityLine(), kPersonality + QStringLiteral("有恒心，害怕做重复的事情，哪怕是别人重复他做过的事"));
  for (QLabel* label : {dialog->RzLabel11, dialog->RzLabel8}) {
    // Plain text is required so that Qt does not read the angle brackets as rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  // Read as markup, "<B>" would vanish and the line would be narrower.
  EXPECT_GE(dialog->RzLabel11->sizeHint().width(), dialog->RzLabel11->fontMetrics().horizontalAdvance(NameLine()));
}

// Enter in the edit must run the reading without closing the dialog.
TEST_F(TFrmWangmingTest, EnterRunsTheReadingLikeTheButton) {
  Type(dialog->edtmun, QStringLiteral("小明"));
  QTest::keyClick(dialog->edtmun, Qt::Key_Return);
  EXPECT_EQ(NameLine(), QStringLiteral("你的网名：小明"));
  EXPECT_TRUE(PersonalityLine().startsWith(kPersonality + QStringLiteral("反复无常")));
  EXPECT_TRUE(dialog->isVisible());  // no default button closed it
}

// The first reading sets both lines. Each blank name afterwards must show only the refusal through
// ShowInfo, leaving those lines unchanged.
TEST_F(TFrmWangmingTest, BlankNameIsRefusedAndTheLabelsKeepTheirText) {
  Calculate(QStringLiteral("小明"));
  const QString name = NameLine(), personality = PersonalityLine();
  // The ideographic spaces count as blanks here, just as the ASCII spaces do.
  for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\u3000\u3000")}) {
    infos.clear();
    Calculate(blank);
    EXPECT_EQ(infos, QStringList{QStringLiteral("请输入你的网名！")});
    EXPECT_EQ(NameLine(), name);
    EXPECT_EQ(PersonalityLine(), personality);
  }
}

// The name line keeps the emoji, the personality line asks for another name, and nothing is shown
// through ShowInfo.
TEST_F(TFrmWangmingTest, ANameGbkCannotHoldAsksForAnotherName) {
  Calculate(QStringLiteral("小明") + QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(NameLine(), QStringLiteral("你的网名：小明") + QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(PersonalityLine(), QStringLiteral("请重新输入网名，请不要输入特殊字符！"));
  EXPECT_TRUE(infos.isEmpty());
}

// Twenty-two characters are typed: ten letters, two Chinese characters and ten letters. Only the
// first 18 stay, which are the ten letters, the two characters and six more letters, all
// upper-cased.
TEST_F(TFrmWangmingTest, EditTakesEighteenCharactersInUpperCase) {
  Type(dialog->edtmun, QStringLiteral("abcdefghij小明klmnopqrst"));
  EXPECT_EQ(dialog->edtmun->text(), QStringLiteral("ABCDEFGHIJ小明KLMNOP"));
}

// The dialog that OpenModal is running; anything else modal is closed, so
// that a failing case cannot leave the test waiting in a modal loop.
TFrmWangming* RunningDialog() {
  // Called from inside the modal loop, where the active modal widget should be the dialog.
  QWidget* modal = QApplication::activeModalWidget();
  auto* dialog = qobject_cast<TFrmWangming*>(modal);
  // Any other modal window is closed so its loop ends. The function then returns null, and the
  // caller's ASSERT fails.
  if (!dialog && modal) modal->close();
  return dialog;
}

// Both ways of closing are checked: the 关闭 button and the window's close box.
TEST(TFrmWangmingLifecycle, ClosingFreesTheDialogAndClearsItsReference) {
  for (bool byButton : {true, false}) {
    QPointer<TFrmWangming> opened;
    // A zero-delay timer fires only once OpenModal's loop processes events, so the lambda runs
    // while the dialog is modal.
    QTimer::singleShot(0, [&] {
      opened = RunningDialog();
      ASSERT_TRUE(opened);
      EXPECT_EQ(opened, ModalInstance<TFrmWangming>());
      if (byButton) {
        QTest::mouseClick(opened->RzBitBtn2, Qt::LeftButton);
      } else {
        opened->close();  // the close box
      }
    });
    OpenModal<TFrmWangming>();
    // Closing a widget with WA_DeleteOnClose schedules a deferred delete. Delivering those events
    // here destroys the dialog before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull()) << (byButton ? "关闭" : "close box");
    EXPECT_TRUE(ModalInstance<TFrmWangming>().isNull());
  }
}

// In each round the edit and both labels are read before anything is typed. Six empty strings
// prove the second round did not get the first dialog back, which would still hold "ABC" and its
// reading.
TEST(TFrmWangmingLifecycle, OpeningAgainGivesAFreshDialog) {
  QStringList seen;
  for (int round = 0; round < 2; ++round) {
    QTimer::singleShot(0, [&] {
      TFrmWangming* dialog = RunningDialog();
      ASSERT_TRUE(dialog);
      seen << dialog->edtmun->text() << dialog->RzLabel11->text() << dialog->RzLabel8->text();
      Type(dialog->edtmun, QStringLiteral("ABC"));
      QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
      dialog->close();
    });
    OpenModal<TFrmWangming>();
  }
  EXPECT_EQ(seen, QStringList(6, QString()));
}
