/*
 * Drives the TFrm_SJcs phone dialog the way a user would: typing, pasting, Return and the 测算
 * button. Each run uses a temporary dream.dll holding rows for keys 78, 1 and 5. Results are read
 * from the four value labels, and MessageRecorder collects infos and errors instead of showing
 * them. The tests cover the key filter and the eleven-character limit, blanks and full width in
 * typed and pasted numbers, refusals that leave the previous result in place, failing databases,
 * reading the file afresh at each compute, and reopening through ModalInstance.
 */
#include "numbers/ui/TFrm_SJcs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/ModalWindow.h"
#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "numbers/tests/NumberDialogDriver.h"

namespace qorvane {
namespace {

using testing::MessageRecorder;
using testing::PasteText;
using testing::TypeKeys;

// The same texts the dialog shows as infos, held as QString so they compare directly with
// messages.infos.
const QString kEnterElevenDigits = QStringLiteral("请输入11位手机号码！");
const QString kEnterCorrectNumber = QStringLiteral("请输入正确的手机号码！");

class PhoneDialog : public ::testing::Test {
 protected:
  // The file is built before the dialog is created with the directory path. messages is already
  // constructed, so messages from the dialog's start are recorded too.
  PhoneDialog() {
    testing::MakeDatabase(DreamFile(),
                          "create table shouji(num text, title text, jx text, content text);"
                          "insert into shouji values('78', ' 一帆风顺 ', '吉', '  顺顺当当。\r\n');"
                          "insert into shouji values('1', '开门见喜', '吉带凶', '好事多磨。');"
                          "insert into shouji values('5', '稳中求进', '凶带吉', '慢慢来。');");
    dialog = new TFrm_SJcs(directory.path());
  }
  // Runs before the members are destroyed, so the dialog is gone before the recorder unhooks its
  // sinks. Through the QPointer, a dialog that was already deleted gives null, and deleting null
  // does nothing.
  ~PhoneDialog() override { delete dialog.data(); }

  std::filesystem::path DreamFile() const {
    return directory.path() / std::string(kDreamFileName);
  }
  // In display order: number (RzLabel11), status (RzLabel10), verdict (RzLabel9), details
  // (RzLabel8).
  QStringList Values() const {
    return {dialog->RzLabel11->text(), dialog->RzLabel10->text(), dialog->RzLabel9->text(),
            dialog->RzLabel8->text()};
  }
  // Ctrl+A then Backspace empties the edit first, so the new digits replace the old ones instead
  // of running into the length limit. Return then computes.
  void Enter(const QString& digits) {
    QTest::keyClick(dialog->edtmun, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->edtmun, Qt::Key_Backspace);
    TypeKeys(dialog->edtmun, digits);
    QTest::keyClick(dialog->edtmun, Qt::Key_Return);
  }
  // Select-all makes the paste replace the whole text. Pasting does not compute; the caller clicks
  // the button.
  void Paste(const QString& text) {
    QTest::keyClick(dialog->edtmun, Qt::Key_A, Qt::ControlModifier);
    PasteText(dialog->edtmun, text);
  }

  testing::TempDir directory;
  MessageRecorder messages;
  QPointer<TFrm_SJcs> dialog;
};

// The reading for key 78, since 5678 mod 80 = 78, with the stored row's blanks and line ending
// trimmed.
const QStringList kReading78 = {"13912345678", "一帆风顺", "吉", "顺顺当当。"};

TEST_F(PhoneDialog, OpensEmptyWithItsTexts) {
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("手机号码测算"));
  EXPECT_EQ(dialog->size(), QSize(437, 300));
  EXPECT_EQ(dialog->RzLabel1->text(), QStringLiteral("输入号码："));
  EXPECT_EQ(dialog->RzLabel2->text(), QStringLiteral("请注意：手机号码是11位，请正确输入。"));
  EXPECT_EQ(dialog->RzLabel3->text(),
            QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响"
                           "运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，"
                           "也代表您与所有人的沟通桥梁！"));
  EXPECT_EQ(dialog->RzLabel5->text(), QStringLiteral("手机号码是："));
  EXPECT_EQ(dialog->RzLabel4->text(), QStringLiteral("状态："));
  EXPECT_EQ(dialog->RzLabel6->text(), QStringLiteral("吉凶："));
  EXPECT_EQ(dialog->RzLabel7->text(), QStringLiteral("具体表现："));
  EXPECT_EQ(dialog->RzGroupBox1->title(), QStringLiteral("测算结果"));
  EXPECT_EQ(dialog->RzBitBtn1->text(), QStringLiteral("测算"));
  EXPECT_EQ(dialog->RzBitBtn2->text(), QStringLiteral("关闭"));
  EXPECT_EQ(Values(), QStringList({"", "", "", ""}));
  // The verdict label is drawn in red.
  EXPECT_EQ(dialog->RzLabel9->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(PhoneDialog, TypedNumberAndEnterShowTheStoredReadingTrimmed) {
  // The key filter drops the letters, leaving exactly eleven digits.
  TypeKeys(dialog->edtmun, "139a1234x5678");
  EXPECT_EQ(dialog->edtmun->text(), QStringLiteral("13912345678"));
  QTest::keyClick(dialog->edtmun, Qt::Key_Return);
  EXPECT_EQ(Values(), kReading78);
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PhoneDialog, HoldsElevenCharactersAndBlanksAroundAPasteDoNotCount) {
  // The twelfth typed digit is refused by the eleven-character limit.
  TypeKeys(dialog->edtmun, "188123456789");
  EXPECT_EQ(dialog->edtmun->text(), QStringLiteral("18812345678"));
  // Copied from a page or a chat, the number often brings a blank along.
  Paste(" 18812345678\u3000");
  EXPECT_EQ(dialog->edtmun->text(), QStringLiteral("18812345678"));
  dialog->RzBitBtn1->click();
  EXPECT_EQ(Values(), QStringList({"18812345678", "一帆风顺", "吉", "顺顺当当。"}));
  Paste("\u3000１８８１２３４５６７８");
  // The pasted text is twelve characters. The leading U+3000 is dropped and the full-width digits
  // stay as they are in the edit; they are only narrowed when the reading is computed.
  EXPECT_EQ(dialog->edtmun->text(), QStringLiteral("１８８１２３４５６７８"));
  EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(PhoneDialog, KeyIsTheLastFourDigitsMod80AndBlanksAreIgnored) {
  Paste("15900000081");  // "15" passes, 0081 -> key 1
  dialog->RzBitBtn1->click();
  EXPECT_EQ(Values(), QStringList({"15900000081", "开门见喜", "吉带凶", "好事多磨。"}));
  // The trailing blank is ignored. With eight digits, the key is the last digit 5, which selects
  // the row 稳中求进.
  Paste("  13912345 ");  // eight digits: the key is the last one
  dialog->RzBitBtn1->click();
  EXPECT_EQ(Values(), QStringList({"13912345", "稳中求进", "凶带吉", "慢慢来。"}));
  EXPECT_TRUE(messages.infos.isEmpty());
}

// Every mobile number of today, typed in ASCII or through an input method in
// full-width mode: 5678 mod 80 is the key 78 for each.
TEST_F(PhoneDialog, ReadsEveryPrefixFromThirteenToNineteenInEitherWidth) {
  const struct {
    const char* input;
    bool pasted;
    const char* number;
  } cases[] = {
      {"13912345678", false, "13912345678"}, {"14512345678", false, "14512345678"},
      {"15912345678", false, "15912345678"}, {"16612345678", false, "16612345678"},
      {"17012345678", false, "17012345678"}, {"18812345678", false, "18812345678"},
      {"19912345678", false, "19912345678"}, {"１８８１２３４５６７８", false, "18812345678"},
      {"１88１２３45６78", false, "18812345678"}, {"\u3000１９９１２３４５６７８", true, "19912345678"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // Cleared before each case, so a number left from the previous case cannot satisfy the check.
    dialog->RzLabel11->clear();
    if (c.pasted) {
      Paste(c.input);
      dialog->RzBitBtn1->click();
    } else {
      Enter(QString::fromUtf8(c.input));
    }
    EXPECT_EQ(Values(), QStringList({c.number, "一帆风顺", "吉", "顺顺当当。"}));
  }
  EXPECT_TRUE(messages.infos.isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PhoneDialog, WrongInputGetsItsMessageAndChangesNothing) {
  struct Case {
    const char* input;
    bool pasted;
    QString message;
  };
  // A pasted "abc" fails at the prefix and gets kEnterCorrectNumber. "13" passes the prefix and
  // gets kEnterElevenDigits.
  const Case cases[] = {
      {"", false, kEnterElevenDigits},
      {"12912345678", false, kEnterCorrectNumber},
      {"10012345678", false, kEnterCorrectNumber},
      {"１２９１２３４５６７８", false, kEnterCorrectNumber},
      {"3", false, kEnterCorrectNumber},
      {"1391234", false, kEnterElevenDigits},  // passes the prefix, too short for a key
      {"13", false, kEnterElevenDigits},
      {"1881234", false, kEnterElevenDigits},
      {"\u3000\u3000", true, kEnterElevenDigits},  // blanks of either width only
      {"13a45678901", true, kEnterElevenDigits},
      {"139 1234567", true, kEnterElevenDigits},
      {"abc", true, kEnterCorrectNumber},
  };
  // The labels are filled with reading 78 first, so each refusal can be shown to leave them
  // untouched.
  Enter("13912345678");
  ASSERT_EQ(Values(), kReading78);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Cleared per case, so the check below proves exactly one info per refusal.
    messages.infos.clear();
    if (c.pasted) {
      Paste(c.input);
      dialog->RzBitBtn1->click();
    } else {
      Enter(c.input);
    }
    EXPECT_EQ(messages.infos, QStringList({c.message}));
    EXPECT_EQ(Values(), kReading78);
  }
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PhoneDialog, KeyWithoutRowShowsOnlyTheNumber) {
  Enter("13912345678");
  // 0033 gives key 33, for which the fixture database has no row. The number is shown and the
  // other three labels are cleared, replacing the previous reading.
  Enter("13900000033");
  EXPECT_EQ(Values(), QStringList({"13900000033", "", "", ""}));
  EXPECT_TRUE(messages.infos.isEmpty());
}

// A dream.dll that is gone or damaged: each compute says once which file
// it cannot read, and the previous result stays on screen.
TEST_F(PhoneDialog, FailingQueryNamesTheFileOnceAndKeepsThePreviousResult) {
  const QString unreadable = QStringLiteral("内容文件 dream.dll 无法读取，请重新安装 Qorvane。");
  Enter("13912345678");
  // With the file removed, the compute reports one error and leaves reading 78 on screen. The
  // exists check shows that the query did not recreate the file.
  std::filesystem::remove(DreamFile());
  Enter("15900000081");
  EXPECT_EQ(Values(), kReading78);
  EXPECT_FALSE(std::filesystem::exists(DreamFile()));  // not created by the query
  EXPECT_EQ(messages.errors, QStringList{unreadable});
  // A file that is not a database must fail the same way, adding exactly one more error.
  std::ofstream(DreamFile()) << "not a database";
  Enter("18800000081");
  EXPECT_EQ(Values(), kReading78);
  EXPECT_EQ(messages.errors, QStringList({unreadable, unreadable}));
  EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(PhoneDialog, ReadsTheDatabaseAfreshAtEachCompute) {
  Enter("13900000033");
  ASSERT_EQ(Values(), QStringList({"13900000033", "", "", ""}));
  // The row is inserted through a separate read-write connection between two computes. The second
  // compute shows it, so the dialog does not keep results or a connection from the first.
  SQLite::Database(DreamFile().string(), SQLite::OPEN_READWRITE)
      .exec("insert into shouji values('33', '后来居上', '吉', '新添的。')");
  Enter("13900000033");
  EXPECT_EQ(Values(), QStringList({"13900000033", "后来居上", "吉", "新添的。"}));
}

// Reads row 78 from the built dream.dll directly and expects the dialog to show the same values,
// trimmed.
TEST(PhoneDialogShipped, ShowsTheRowOfTheBuiltDreamFile) {
  MessageRecorder messages;
  TFrm_SJcs dialog(QORVANE_BINARY_DIR);
  TypeKeys(dialog.edtmun, "13912345678");
  QTest::keyClick(dialog.edtmun, Qt::Key_Return);

  SQLite::Database dream(std::string(QORVANE_BINARY_DIR) + "/dream.dll", SQLite::OPEN_READONLY);
  SQLite::Statement row(dream, "select title, jx, content from shouji where num = '78'");
  ASSERT_TRUE(row.executeStep());
  EXPECT_EQ(dialog.RzLabel11->text(), QStringLiteral("13912345678"));
  EXPECT_EQ(dialog.RzLabel10->text(), QString::fromStdString(row.getColumn(0).getString()).trimmed());
  EXPECT_EQ(dialog.RzLabel9->text(), QString::fromStdString(row.getColumn(1).getString()).trimmed());
  EXPECT_EQ(dialog.RzLabel8->text(), QString::fromStdString(row.getColumn(2).getString()).trimmed());
  EXPECT_FALSE(dialog.RzLabel10->text().isEmpty());
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(PhoneDialog, ReopeningReplacesTheHiddenDialogWithAFreshOne) {
  // ModalInstance returns a reference to the slot that OpenModal fills. OpenModal blocks until the
  // dialog closes, so the work is queued with singleShot(0) and runs inside that modal loop.
  QPointer<TFrm_SJcs>& instance = ModalInstance<TFrm_SJcs>();
  QTimer::singleShot(0, [&] {
    TypeKeys(instance->edtmun, "13912345678");
    QTest::keyClick(instance->edtmun, Qt::Key_Return);
    // 关闭 only hides the dialog. The checks below find it still alive and showing its last reading.
    instance->RzBitBtn2->click();
  });
  OpenModal<TFrm_SJcs>(directory.path());
  ASSERT_FALSE(instance.isNull());  // kept, hidden, until the next opening
  EXPECT_FALSE(instance->isVisible());
  EXPECT_EQ(instance->RzLabel10->text(), QStringLiteral("一帆风顺"));
  QPointer<TFrm_SJcs> first = instance;

  QStringList seen;
  QTimer::singleShot(0, [&] {
    seen << instance->edtmun->text() << instance->RzLabel11->text() << instance->RzLabel10->text();
    instance->close();
  });
  // Opening again deletes the hidden dialog, which nulls first, and creates a new one whose edit
  // and number and status labels start empty.
  OpenModal<TFrm_SJcs>(directory.path());
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(seen, QStringList({"", "", ""}));
  // This is a different object from the fixture's dialog, so it is deleted here.
  delete instance.data();
}

}  // namespace
}  // namespace qorvane
