/*
 * Runs the QQ-number dialog and the any-number dialog through the same typed tests: opening texts,
 * digit filtering, full-width input, the eighteen-character limit, refusals, replacing a result,
 * and closing and reopening. Look holds the texts and heights that differ between the two dialogs.
 * EntryValues spells out the expected labels for entries 0, 1 and 33. Each test gets a fresh
 * dialog from the fixture, and the info and error messages shown go to its MessageRecorder.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <type_traits>

#include "platform/ModalWindow.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "numbers/ui/TFrmQQhm.h"
#include "numbers/ui/TFrm_onther.h"

namespace qorvane {
namespace {

using testing::MessageRecorder;
using testing::PasteText;
using testing::TypeKeys;

// What differs between the twin dialogs.
template <class Dialog>
struct Look;
// The QQ-number dialog's own title, height, prompt, number caption and empty-field message.
template <>
struct Look<TFrmQQhm> {
  static constexpr const char* caption = "QQ号码测试";
  static constexpr int height = 270;
  static constexpr const char* prompt = "QQ号码：";
  static constexpr const char* numberCaption = "qq号码是：";
  static constexpr const char* emptyMessage = "请输入你的QQ号码！";
};
// The any-number dialog's texts; its height is one pixel more than the QQ dialog's.
template <>
struct Look<TFrm_onther> {
  static constexpr const char* caption = "任意号码分析";
  static constexpr int height = 271;
  static constexpr const char* prompt = "任意号码：";
  static constexpr const char* numberCaption = "输入号码是：";
  static constexpr const char* emptyMessage = "请输入你的号码！";
};

// The labels' values for a number whose entry is `index`: the number, the
// verse, the verdict and the reading, written out for the entries used here.
QStringList EntryValues(const QString& number, int index) {
  // Only the entries the tests reach are written out: 0 for "0000" and eighteen nines, 1 for "82",
  // and 33 for "12345".
  switch (index) {
    case 0:
      return {number, "大展鸿图，信用得固，名利双收，可获成功", "吉",
              "主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，性格率直无机心，深得朋辈爱戴。"
              "感情路上多采多姿。做事喜好凭个人直觉及预感做决定。"};
    case 1:
      return {number, "根基未稳，风雨飘摇，独木难支，徒劳无功", "凶",
              "主人性格类型：[独断独行/吸引人型]，其具体表现为：天生有一股独特的魅力，走到哪里都容易成为众人的焦点。"
              "做事有主见，认定的方向很少回头，不喜欢被人指手画脚。感情上主动大方，只是偶尔忽略了对方的想法。"};
    case 33:
      return {number, "家门不宁，内忧外患，心神不定，难得安稳", "凶",
              "主人性格类型：[不善表达/疑心大型]，其具体表现为：内心细腻敏感，心里有千言万语却不善于说出口。"
              "对人对事多有保留，容易胡思乱想、疑神疑鬼。感情上需要对方多一分耐心与信任。"};
  }
  // Any other index fails the test instead of comparing against a guessed text.
  ADD_FAILURE() << "no values written out for entry " << index;
  return {};
}

template <class Dialog>
class FortuneNumberDialogTest : public ::testing::Test {
 protected:
  // Each test builds its own dialog, so no state carries over between tests.
  FortuneNumberDialogTest() : dialog(new Dialog) {}
  // If the dialog has already been destroyed, the QPointer is null and deleting it does nothing.
  ~FortuneNumberDialogTest() override { delete dialog.data(); }

  // The four values in label order: the number (RzLabel11), status (RzLabel10), verdict (RzLabel9)
  // and details (RzLabel8).
  QStringList Values() const {
    return {dialog->RzLabel11->text(), dialog->RzLabel10->text(), dialog->RzLabel9->text(),
            dialog->RzLabel8->text()};
  }
  // Ctrl+A selects everything and Backspace removes it, as a user would empty the field.
  void ClearEdit() {
    QTest::keyClick(dialog->edtmun, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->edtmun, Qt::Key_Backspace);
  }
  // Leaves a full result on screen, so that a test can see what changes.
  void ComputeTwelveThousand() {
    // 12345 mod 81 is 33, so entry 33's texts are expected.
    TypeKeys(dialog->edtmun, "12345");
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
    ASSERT_EQ(Values(), EntryValues("12345", 33));
  }
  QString EmptyMessage() const { return QString::fromUtf8(Look<Dialog>::emptyMessage); }

  // The tests read its infos and errors lists to see which messages were shown.
  MessageRecorder messages;
  QPointer<Dialog> dialog;
};

struct DialogName {
  template <class Dialog>
  static std::string GetName(int) {
    // Names each typed instance by its dialog instead of by a number.
    return std::is_same_v<Dialog, TFrmQQhm> ? "TFrmQQhm" : "TFrm_onther";
  }
};

using FortuneDialogs = ::testing::Types<TFrmQQhm, TFrm_onther>;
TYPED_TEST_SUITE(FortuneNumberDialogTest, FortuneDialogs, DialogName);

TYPED_TEST(FortuneNumberDialogTest, OpensEmptyWithItsOwnTexts) {
  auto* d = this->dialog.data();
  EXPECT_EQ(d->windowTitle(), QString::fromUtf8(Look<TypeParam>::caption));
  // Each dialog has a fixed width of 388 and its own height from Look.
  EXPECT_EQ(d->size(), QSize(388, Look<TypeParam>::height));
  EXPECT_EQ(d->RzLabel1->text(), QString::fromUtf8(Look<TypeParam>::prompt));
  EXPECT_EQ(d->RzLabel5->text(), QString::fromUtf8(Look<TypeParam>::numberCaption));
  EXPECT_EQ(d->RzLabel4->text(), QStringLiteral("状态："));
  EXPECT_EQ(d->RzLabel6->text(), QStringLiteral("吉凶："));
  EXPECT_EQ(d->RzLabel7->text(), QStringLiteral("具体表现："));
  EXPECT_EQ(d->RzGroupBox1->title(), QStringLiteral("测算结果"));
  EXPECT_EQ(d->RzBitBtn1->text(), QStringLiteral("测算"));
  EXPECT_EQ(d->RzBitBtn2->text(), QStringLiteral("关闭"));
  EXPECT_EQ(d->edtmun->text(), QString());
  EXPECT_EQ(this->Values(), QStringList({"", "", "", ""}));
  // The verdict label is drawn in red.
  EXPECT_EQ(d->RzLabel9->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(d->RzLabel8->wordWrap());
}

TYPED_TEST(FortuneNumberDialogTest, TypedDigitsAndEnterShowTheEntry) {
  auto* d = this->dialog.data();
  // Only the digits 1 to 6 get through, and Backspace then removes the 6, leaving "12345".
  TypeKeys(d->edtmun, "12a3-4 5.6");  // only the digits get through
  QTest::keyClick(d->edtmun, Qt::Key_Backspace);
  EXPECT_EQ(d->edtmun->text(), QStringLiteral("12345"));
  QTest::keyClick(d->edtmun, Qt::Key_Return);
  EXPECT_EQ(this->Values(), EntryValues("12345", 33));
  EXPECT_EQ(d->RzLabel9->text(), QStringLiteral("凶"));
  EXPECT_TRUE(d->RzLabel8->text().startsWith(
      QStringLiteral("主人性格类型：[不善表达/疑心大型]，其具体表现为：")));
  EXPECT_TRUE(this->messages.infos.isEmpty());
}

// An input method in full-width mode types "１２３４５": the filter lets the
// digits in and the reading takes them as the digits they are, alone, mixed
// with ASCII ones, or pasted between blanks of either width.
TYPED_TEST(FortuneNumberDialogTest, FullWidthDigitsReadAsTheDigitsTheyAre) {
  auto* d = this->dialog.data();
  const struct {
    const char* typed;
    bool pasted;
  } cases[] = {
      {"１２３４５", false},
      {"１2３4５", false},
      {"１２ａ３，４５。", false},  // full-width letters and punctuation stay out
      {"　１２３４５　", true},
      {"\u00A012345\u3000", true},
  };
  // Each case empties the edit and the recorded messages first, so it is judged alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    this->ClearEdit();
    this->messages.infos.clear();
    if (c.pasted) {
      PasteText(d->edtmun, QString::fromUtf8(c.typed));
    } else {
      TypeKeys(d->edtmun, QString::fromUtf8(c.typed));
      // Five characters remain in every typed case, because full-width letters and punctuation are
      // refused while full-width digits are kept.
      EXPECT_EQ(d->edtmun->text().size(), 5);
    }
    QTest::keyClick(d->edtmun, Qt::Key_Return);
    EXPECT_EQ(this->Values(), EntryValues("12345", 33));
    EXPECT_TRUE(this->messages.infos.isEmpty());
  }
  // A field of full-width blanks only is as empty as one of ASCII blanks.
  this->ClearEdit();
  // A paste of full-width blanks only normalizes to nothing, so the empty-field message appears
  // and the earlier result stays.
  PasteText(d->edtmun, QStringLiteral("\u3000\u3000"));
  d->RzBitBtn1->click();
  EXPECT_EQ(this->messages.infos, QStringList({this->EmptyMessage()}));
  EXPECT_EQ(this->Values(), EntryValues("12345", 33));
}

TYPED_TEST(FortuneNumberDialogTest, ButtonKeepsLeadingZerosOfTheNumber) {
  TypeKeys(this->dialog->edtmun, "0000");
  this->dialog->RzBitBtn1->click();
  // "0000" reads as 0, which is entry 0, and is shown with its zeros kept.
  EXPECT_EQ(this->Values(), EntryValues("0000", 0));
}

TYPED_TEST(FortuneNumberDialogTest, TakesEighteenDigitsAtMost) {
  // Twenty nines are typed, and the edit keeps the first eighteen.
  TypeKeys(this->dialog->edtmun, QString(20, QLatin1Char('9')));
  EXPECT_EQ(this->dialog->edtmun->text(), QString(18, QLatin1Char('9')));
  // A digit typed into the full edit is refused, wherever the caret is.
  QTest::keyClick(this->dialog->edtmun, Qt::Key_Home);
  // Neither an ASCII nor a full-width digit is accepted at the caret's start position in the full
  // edit.
  TypeKeys(this->dialog->edtmun, QStringLiteral("1１"));
  EXPECT_EQ(this->dialog->edtmun->text(), QString(18, QLatin1Char('9')));
  QTest::keyClick(this->dialog->edtmun, Qt::Key_Enter);  // the keypad's Enter too
  // The eighteen nines equal 10^18 - 1. Since 10^9 ≡ 1 mod 81, 10^18 ≡ 1, so this number's
  // remainder is 0, and it still fits in 64 bits.
  EXPECT_EQ(this->Values(), EntryValues(QString(18, QLatin1Char('9')), 0));
}

// The blanks around a pasted number come off before the eighteen characters
// count, so that its last digits stay; a longer paste is cut at eighteen.
TYPED_TEST(FortuneNumberDialogTest, PastedBlanksDoNotCountAgainstTheLength) {
  auto* d = this->dialog.data();
  const QString eighteen = QStringLiteral("123456789012345678");
  // Leading or trailing blanks of ASCII, full-width or no-break kind are trimmed, and the eighteen
  // digits are kept whole.
  for (const QString& paste : {QStringLiteral("  ") + eighteen + QStringLiteral("\u3000"),
                               QStringLiteral("\u3000\u3000") + eighteen, QStringLiteral("\u00A0") + eighteen}) {
    this->ClearEdit();
    PasteText(d->edtmun, paste);
    EXPECT_EQ(d->edtmun->text(), eighteen) << paste.toStdString();
  }
  this->ClearEdit();
  PasteText(d->edtmun, QStringLiteral(" 12345678901234567890 "));
  // Twenty digits between blanks are cut to their first eighteen.
  EXPECT_EQ(d->edtmun->text(), eighteen);
}

TYPED_TEST(FortuneNumberDialogTest, EmptyFieldShowsItsMessageAndKeepsTheResult) {
  this->ComputeTwelveThousand();
  this->ClearEdit();
  // Enter on the emptied edit and the button after a blank paste are each refused once, giving two
  // messages; the labels keep the earlier result.
  QTest::keyClick(this->dialog->edtmun, Qt::Key_Return);
  PasteText(this->dialog->edtmun, "   ");  // blanks only are empty too
  this->dialog->RzBitBtn1->click();
  EXPECT_EQ(this->messages.infos, QStringList({this->EmptyMessage(), this->EmptyMessage()}));
  EXPECT_EQ(this->Values(), EntryValues("12345", 33));
}

TYPED_TEST(FortuneNumberDialogTest, PastedTextThatIsNoNumberIsRefusedLikeAnEmptyField) {
  this->ComputeTwelveThousand();
  this->ClearEdit();
  PasteText(this->dialog->edtmun, "12ab");
  // The pasted letters get into the edit and are shown upper-cased; the reading then refuses them
  // as an info message, not an error.
  EXPECT_EQ(this->dialog->edtmun->text(), QStringLiteral("12AB"));  // shown in upper case
  QTest::keyClick(this->dialog->edtmun, Qt::Key_Return);
  EXPECT_EQ(this->messages.infos, QStringList({this->EmptyMessage()}));
  EXPECT_TRUE(this->messages.errors.isEmpty());
  EXPECT_EQ(this->Values(), EntryValues("12345", 33));
}

TYPED_TEST(FortuneNumberDialogTest, SecondComputeReplacesAllFourValues) {
  this->ComputeTwelveThousand();
  this->ClearEdit();
  // -5 % 81 is -5, so the status and verdict are emptied and the fallback text fills the details.
  PasteText(this->dialog->edtmun, " -5 ");  // negative, not a multiple of 81
  this->dialog->RzBitBtn1->click();
  EXPECT_EQ(this->Values(), QStringList({"-5", "", "", "对不起,此号不在分解之类。"}));
  this->ClearEdit();
  TypeKeys(this->dialog->edtmun, "82");
  QTest::keyClick(this->dialog->edtmun, Qt::Key_Return);
  // 82 mod 81 is 1, so every label changes to entry 1.
  EXPECT_EQ(this->Values(), EntryValues("82", 1));
  EXPECT_TRUE(this->messages.infos.isEmpty());
}

TYPED_TEST(FortuneNumberDialogTest, ClosingFreesTheDialogAndTheNextOpeningIsFresh) {
  // The QPointer that OpenModal fills; the zero-delay timer runs inside the modal loop once the
  // dialog is showing.
  QPointer<TypeParam>& instance = ModalInstance<TypeParam>();
  QTimer::singleShot(0, [&] {
    TypeKeys(instance->edtmun, "12345");
    QTest::keyClick(instance->edtmun, Qt::Key_Return);
    instance->RzBitBtn2->click();
  });
  OpenModal<TypeParam>();
  // Closing with the button freed the dialog, so the pointer is null.
  EXPECT_TRUE(instance.isNull());

  QStringList seen;
  QTimer::singleShot(0, [&] {
    seen << instance->edtmun->text() << instance->RzLabel11->text() << instance->RzLabel8->text();
    instance->close();  // the title bar's close button
  });
  OpenModal<TypeParam>();
  // The second opening starts with an empty edit and empty labels, and the title-bar close frees
  // that dialog too.
  EXPECT_EQ(seen, QStringList({"", "", ""}));
  EXPECT_TRUE(instance.isNull());
}

}  // namespace
}  // namespace qorvane
