// The 配对 menu, 星座缘分, 新建测算 and the menu keys, through the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "content/tests/SectionFixture.h"
#include "content/tests/TestDatabase.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "pairing/tests/PairFixture.h"
#include "pairing/ui/TFrmAnimalPair.h"
#include "pairing/ui/TFrmBloodPair.h"
#include "pairing/ui/TFrmSignPair.h"
#include "platform/ClickableLabel.h"
#include "platform/ModalWindow.h"
#include "platform/SvgPicture.h"

namespace qorvane {
namespace {

// Builds the window's services over a test directory. The content directory is the only path set.
MainWindowServices ServicesIn(const std::filesystem::path& directory) {
  MainWindowServices services;
  services.contentDirectory = directory;
  services.bannerServer.clear();  // no downloads in a test
  return services;
}

// Clicks every sign label whose hint is the sign's name. The assert then checks that the window
// took the sign; it fails when no label matched. It can only leave this helper, not the test.
void ClickSign(TFrmmain& window, const char* sign) {
  for (ClickableLabel* label : window.SignLabels) {
    if (label->hint() == QString::fromUtf8(sign)) QTest::mouseClick(label, Qt::LeftButton);
  }
  ASSERT_EQ(window.SignName(), QString::fromUtf8(sign));
}

// Looks up a menu item by object name. A missing item is recorded as a failure but still returns
// nullptr, so the key test asserts on it before use.
QAction* Item(TFrmmain& window, const char* name) {
  QAction* action = window.findChild<QAction*>(QString::fromUtf8(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

// Picks item `index` with the keyboard: Home, then Down.
void ChooseByKeys(QComboBox* chooser, int index) {
  // Home first makes `index` count from item 0 whatever was selected before. For example, index 2
  // is Home, Down, Down.
  QTest::keyClick(chooser, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(chooser, Qt::Key_Down);
}

// The block under the viewport's top-left pixel is the first visible line. A result of 0 means the
// memo shows its top.
int TopLineInView(ResultMemo& memo) { return memo.cursorForPosition(QPoint(1, 1)).blockNumber(); }

// The sign sections and the pairing texts of the test, in one BrelmFile.dll.
class PairingMenu : public ::testing::Test {
 protected:
  // Both fixtures write into the same directory before the window is built over it.
  PairingMenu() {
    testing::MakeSectionFixture(content.path());
    testing::MakePairFixture(content.path());
    window = std::make_unique<TFrmmain>(ServicesIn(content.path()));
    window->show();
  }

  // Runs the menu item; `inDialog` sees the window it opened, then closes it.
  template <class Dialog>
  void Choose(const char* action, std::function<void(Dialog&)> inDialog) {
    bool opened = false;
    // The zero-delay timer is queued before the item is triggered. It therefore runs inside the
    // dialog's modal loop while the dialog is open. If no visible dialog is found there, `opened`
    // stays false and the check after the trigger fails.
    QTimer::singleShot(0, [&] {
      Dialog* dialog = ModalInstance<Dialog>().data();
      if (!dialog || !dialog->isVisible()) return;
      opened = true;
      inDialog(*dialog);
      // Closing with this button must also destroy the dialog: the guarded instance has to be null
      // once the trigger returns.
      dialog->RzBitBtn2->click();
    });
    Item(*window, action)->trigger();
    EXPECT_TRUE(opened) << action;
    EXPECT_TRUE(ModalInstance<Dialog>().isNull()) << action << " left its window behind";
  }

  testing::TempDir content;
  testing::MessageRecorder messages;
  std::unique_ptr<TFrmmain> window;
};

TEST_F(PairingMenu, SignPairingStartsOnTheSelectedSign) {
  int before = 0;
  // With no sign chosen in the main window, the first chooser opens with nothing selected.
  Choose<TFrmSignPair>("dxBarButton27", [&](TFrmSignPair& dialog) { before = dialog.cbxFirst->currentIndex(); });
  EXPECT_EQ(before, -1);

  ClickSign(*window, "狮子座");
  QString first, title, stars;
  Choose<TFrmSignPair>("dxBarButton27", [&](TFrmSignPair& dialog) {
    first = dialog.cbxFirst->currentText();
    // Index 0 of the second chooser, paired with 狮子座, must give the title and five stars the pair
    // fixture holds.
    ChooseByKeys(dialog.cbxSecond, 0);
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    title = dialog.lblTitle->text();
    stars = dialog.lblRating->text();
  });
  EXPECT_EQ(first, QStringLiteral("狮子座"));
  EXPECT_EQ(title, QStringLiteral("白羊狮子"));
  EXPECT_EQ(stars, QStringLiteral("★★★★★"));
  EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(PairingMenu, AnimalAndBloodPairingReadTheWindowsContentFile) {
  QString animals;
  Choose<TFrmAnimalPair>("dxBarButton26", [&](TFrmAnimalPair& dialog) {
    // Two years are typed and Return in the second field runs the pairing without the button. The
    // four labels are joined so one comparison checks them all.
    testing::TypeKeys(dialog.edtFirstBirth, QStringLiteral("1984"));
    testing::TypeKeys(dialog.edtSecondBirth, QStringLiteral("1990"));
    QTest::keyClick(dialog.edtSecondBirth, Qt::Key_Return);
    animals = dialog.lblPair->text() + dialog.lblRelation->text() + dialog.lblRating->text() +
              dialog.lblTitle->text();
  });
  EXPECT_EQ(animals, QStringLiteral("鼠 与 马六冲下等子午相冲"));

  QString blood;
  Choose<TFrmBloodPair>("dxBarButton28", [&](TFrmBloodPair& dialog) {
    // Indexes 0 and 2 must give A型 and O型, as the expected text shows.
    ChooseByKeys(dialog.cbxFirst, 0);
    ChooseByKeys(dialog.cbxSecond, 2);
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    blood = dialog.lblPair->text() + dialog.lblRating->text() + dialog.lblTitle->text();
  });
  EXPECT_EQ(blood, QStringLiteral("A型 与 O型★★★★★性情互补"));
}

TEST_F(PairingMenu, EachOpeningIsAFreshWindow) {
  Choose<TFrmAnimalPair>("dxBarButton26", [](TFrmAnimalPair& dialog) {
    testing::TypeKeys(dialog.edtFirstBirth, QStringLiteral("1984"));
    // With only one year typed, the pairing is refused with a single info message.
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);  // refused: one animal only
  });
  EXPECT_EQ(messages.infos, QStringList{"请选择两个生肖，或输入出生年份！"});
  // "?" is the starting value so that a callback which never ran cannot pass as an empty field.
  // The second opening must show an empty field and no selection, with nothing kept from the
  // first.
  QString typed = QStringLiteral("?");
  int chosen = 0;
  Choose<TFrmAnimalPair>("dxBarButton26", [&](TFrmAnimalPair& dialog) {
    typed = dialog.edtFirstBirth->text();
    chosen = dialog.cbxFirst->currentIndex();
  });
  EXPECT_EQ(typed, QString());
  EXPECT_EQ(chosen, -1);
}

TEST_F(PairingMenu, SignAffinityAsksForASignFirstAndChangesNothing) {
  // Without a selected sign, the command only asks for one: the memo keeps its text and the start
  // picture stays shown.
  window->RzMemo1->setLines(QStringLiteral("打开的记录"));
  Item(*window, "dxBarButton112")->trigger();
  EXPECT_EQ(messages.infos, QStringList{"请先选择您的星座！"});
  EXPECT_EQ(window->RzMemo1->lines(), QStringList{"打开的记录"});
  EXPECT_TRUE(window->Image15->isVisible());
}

TEST_F(PairingMenu, SignAffinityWritesTheBestAndHardestPartnersAtTheTop) {
  ClickSign(*window, "白羊座");
  // A long text scrolled to its end: the section replaces it and shows its top.
  window->RzMemo1->setLines(QStringList(80, QStringLiteral("旧的一行")).join(QLatin1Char('\n')));
  window->RzMemo1->moveCursor(QTextCursor::End);
  window->RzMemo1->ensureCursorVisible();
  Item(*window, "dxBarButton112")->trigger();
  EXPECT_EQ(window->RzMemo1->lines(), (QStringList{"您的星座为白羊座...", "", "星座缘分:", "最佳拍档:",
                                                   "    狮子座  白羊狮子  ★★★★★", "    射手座  白羊射手  ★★★★★",
                                                   "    双子座  白羊双子  ★★★★☆", "最难相处:",
                                                   "    巨蟹座  白羊巨蟹  ★★☆☆☆", "    摩羯座  白羊摩羯  ★★☆☆☆"}));
  EXPECT_EQ(TopLineInView(*window->RzMemo1), 0);
  EXPECT_TRUE(messages.infos.isEmpty());
}

// Without a readable content file the section stops where its first read
// fails, as the sign report does, and names the file once.
TEST(PairingMenuWithoutContent, SignAffinityStopsAtItsFirstPartner) {
  // The empty directory holds no content file. The report and the section each stop at their first
  // failed read, giving two identical errors and no info message.
  testing::TempDir empty;
  testing::MessageRecorder messages;
  TFrmmain window(ServicesIn(empty.path()));
  window.show();
  ClickSign(window, "白羊座");
  Item(window, "dxBarButton112")->trigger();
  EXPECT_EQ(window.RzMemo1->lines(), (QStringList{"您的星座为白羊座...", "", "星座缘分:", "最佳拍档:"}));
  EXPECT_TRUE(messages.infos.isEmpty());
  // The sign's own report and then 星座缘分 each name the file once.
  const QString unreadable = QStringLiteral("内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。");
  EXPECT_EQ(messages.errors, (QStringList{unreadable, unreadable}));
}

TEST_F(PairingMenu, NewReadingReturnsTheWindowToItsStart) {
  ClickSign(*window, "白羊座");
  ASSERT_TRUE(window->RzMemo1->isVisible());
  // New reading clears the sign and the memo, hides the memo and shows the start picture again.
  // The two commands that follow prove no sign is still held.
  Item(*window, "dxBarButtonNew")->trigger();
  EXPECT_TRUE(window->SignName().isEmpty());
  EXPECT_TRUE(window->RzMemo1->lines().isEmpty());
  EXPECT_FALSE(window->RzMemo1->isVisible());
  EXPECT_TRUE(window->Image15->isVisible());
  // Nothing is selected any more.
  Item(*window, "dxBarButton112")->trigger();
  EXPECT_EQ(messages.infos, QStringList{"请先选择您的星座！"});
  int first = 0;
  Choose<TFrmSignPair>("dxBarButton27", [&](TFrmSignPair& dialog) { first = dialog.cbxFirst->currentIndex(); });
  EXPECT_EQ(first, -1);
  // A sign click starts a report as at first.
  ClickSign(*window, "金牛座");
  EXPECT_TRUE(window->RzMemo1->isVisible());
  EXPECT_FALSE(window->Image15->isVisible());
}

// Records which of the 系统 commands a key reaches.
class KeyRecordingWindow : public TFrmmain {
 public:
  using TFrmmain::TFrmmain;
  QStringList calls;
  // These overrides record each command's name instead of running it, so a key can be tested
  // without opening, saving, printing or quitting.
  void dxBarButtonNewClick() override { calls << QStringLiteral("新建测算"); }
  void dxBarButton1Click() override { calls << QStringLiteral("打开记录"); }
  void dxBarButton2Click() override { calls << QStringLiteral("保存测算"); }
  void dxBarButton3Click() override { calls << QStringLiteral("打印结果"); }
  void dxBarButton5Click() override { calls << QStringLiteral("退出系统"); }
};

TEST(MenuKeys, TheStandardKeysAreShownAndRunTheirItems) {
  testing::TempDir content;
  KeyRecordingWindow window(ServicesIn(content.path()));
  window.show();
  // The window is made active and waited for before any key is sent.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const struct {
    const char* item;
    Qt::Key key;
    const char* handler;
  } cases[] = {
      {"dxBarButtonNew", Qt::Key_N, "新建测算"}, {"dxBarButton1", Qt::Key_O, "打开记录"},
      {"dxBarButton2", Qt::Key_S, "保存测算"},   {"dxBarButton3", Qt::Key_P, "打印结果"},
      {"dxBarButton5", Qt::Key_Q, "退出系统"},
  };
  for (const auto& c : cases) {
    QAction* action = Item(window, c.item);
    ASSERT_NE(action, nullptr);
    // Each Qt::Key_ letter code equals its character, so this builds "Ctrl+N" and the like.
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
              QStringLiteral("Ctrl+") + QChar(char16_t(c.key)))
        << c.item;
    window.calls.clear();
    // The key goes to the window's native handle, and exactly one handler name must be recorded.
    QTest::keyClick(window.windowHandle(), c.key, Qt::ControlModifier);
    EXPECT_EQ(window.calls, QStringList{QString::fromUtf8(c.handler)}) << c.item;
  }
  // No other item has a key of its own.
  int withKeys = 0;
  // Every action with any shortcut is counted. Five means only the items checked above have keys.
  for (QAction* action : window.findChildren<QAction*>()) withKeys += !action->shortcut().isEmpty();
  EXPECT_EQ(withKeys, 5);
}

}  // namespace
}  // namespace qorvane
