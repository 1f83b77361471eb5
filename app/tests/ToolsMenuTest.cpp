// The 工具 menu's number and dream commands, from the main window down to the
// dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/ui/TFrmmain.h"
#include "platform/ModalWindow.h"
#include "content/ContentDb.h"
#include "content/tests/TestDatabase.h"
#include "dreambook/tests/DreamFixture.h"
#include "dreambook/ui/TFrmDream.h"
#include "numbers/tests/NumberDialogDriver.h"
#include "numbers/ui/TFrmQQhm.h"
#include "numbers/ui/TFrm_SJcs.h"
#include "numbers/ui/TFrm_onther.h"

namespace qorvane {
namespace {

// Each test gets its own directory with one content database, named kDreamFileName, holding a
// shouji table plus the dream fixture's tables. The main window reads its content from that
// directory. Message boxes are recorded instead of shown.
class ToolsMenu : public ::testing::Test {
 protected:
  ToolsMenu() {
    // The phone-number test expects this row's title.
    testing::MakeDatabase(directory.path() / std::string(kDreamFileName),
                          "create table shouji(num text, title text, jx text, content text);"
                          "insert into shouji values('78', '测试专用', '吉', '只在这个目录里。');" +
                              testing::FixtureDreamSql());
    MainWindowServices services;
    services.contentDirectory = directory.path();
    services.bannerServer.clear();  // no downloads in a test
    // The window is made only after the database exists.
    window = std::make_unique<TFrmmain>(std::move(services));
  }

  // Runs the menu item; `inDialog` sees the dialog it opened, then closes it.
  template <class Dialog>
  void Choose(const char* action, std::function<void(Dialog&)> inDialog) {
    QAction* item = window->findChild<QAction*>(QString::fromUtf8(action));
    ASSERT_NE(item, nullptr) << action;
    bool opened = false;
    // The timer is queued before the trigger, so it fires inside the dialog's own exec() loop. If
    // no visible dialog is found there, `opened` stays false and the test fails.
    QTimer::singleShot(0, [&] {
      Dialog* dialog = ModalInstance<Dialog>().data();
      if (!dialog || !dialog->isVisible()) return;
      opened = true;
      inDialog(*dialog);
      // Clicking this button is how the dialog is closed, which returns control from trigger().
      dialog->RzBitBtn2->click();
    });
    item->trigger();
    EXPECT_TRUE(opened) << action;
  }

  testing::TempDir directory;
  testing::MessageRecorder messages;
  std::unique_ptr<TFrmmain> window;
};

TEST_F(ToolsMenu, MoreNumbersShowsEntry33InRedFor12345) {
  QString verdict;
  QColor colour;
  // Typing the number and pressing Return produces the verdict. The label's text and colour are
  // read while the dialog is still open.
  Choose<TFrm_onther>("dxBarButton23", [&](TFrm_onther& dialog) {
    testing::TypeKeys(dialog.edtmun, "12345");
    QTest::keyClick(dialog.edtmun, Qt::Key_Return);
    verdict = dialog.RzLabel9->text();
    colour = dialog.RzLabel9->palette().color(QPalette::WindowText);
  });
  EXPECT_EQ(verdict, QStringLiteral("凶"));
  EXPECT_EQ(colour, QColor(Qt::red));
  // A null instance after closing shows that the dialog did not outlive its command.
  EXPECT_TRUE(ModalInstance<TFrm_onther>().isNull());
}

TEST_F(ToolsMenu, QQNumberOpensItsDialog) {
  QString caption;
  Choose<TFrmQQhm>("dxBarButton22",
                   [&](TFrmQQhm& dialog) { caption = dialog.windowTitle(); });
  EXPECT_EQ(caption, QStringLiteral("QQ号码测试"));
  EXPECT_TRUE(ModalInstance<TFrmQQhm>().isNull());
}

TEST_F(ToolsMenu, PhoneNumberReadsTheMainWindowsContentDirectory) {
  QString status;
  Choose<TFrm_SJcs>("dxBarButton19", [&](TFrm_SJcs& dialog) {
    testing::TypeKeys(dialog.edtmun, "13912345678");
    QTest::keyClick(dialog.edtmun, Qt::Key_Return);
    status = dialog.RzLabel10->text();
  });
  EXPECT_EQ(status, QStringLiteral("测试专用"));
  // No error message means the lookup read this directory's database.
  EXPECT_TRUE(messages.errors.isEmpty());
  // Deleting a null pointer does nothing, so this line holds whether or not the dialog survived
  // closing.
  delete ModalInstance<TFrm_SJcs>().data();
}

TEST_F(ToolsMenu, DreamReadingOpensTheDreamBookOnItsSearchPage) {
  QString title;
  QString reading;
  int page = -1;
  Choose<TFrmDream>("dxBarButton38", [&](TFrmDream& dialog) {
    // The page is read before typing, so it shows where the command opened the book.
    page = dialog.PageControl1->currentIndex();
    testing::TypeKeys(dialog.edtDream, QStringLiteral("蛇"));
    QTest::keyClick(dialog.edtDream, Qt::Key_Return);
    title = dialog.lblTitle->text();
    reading = dialog.memReading->toPlainText();
  });
  EXPECT_EQ(page, 0);
  EXPECT_EQ(title, QStringLiteral("梦见蛇"));
  EXPECT_TRUE(reading.startsWith(QStringLiteral("梦见蛇的解说。")));
  EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ToolsMenu, DreamBookOpensTheSameWindowOnItsBookPage) {
  int page = -1;
  QStringList chapters;
  // This is the same dialog class as the reading command, but it opens on page 1. The chapters are
  // the fixture's top-level items in tree order.
  Choose<TFrmDream>("dxBarButton55", [&](TFrmDream& dialog) {
    page = dialog.PageControl1->currentIndex();
    for (int i = 0; i < dialog.treeBook->topLevelItemCount(); ++i) chapters << dialog.treeBook->topLevelItem(i)->text(0);
  });
  EXPECT_EQ(page, 1);
  EXPECT_EQ(chapters, (QStringList{"人物", "动物", "植物", "物品", "活动", "生活", "自然"}));
}

// Without a readable dream book the commands end before a window opens,
// without a word, as the phone-number reading does with its table.
TEST(ToolsMenuWithoutTheDreamBook, NeitherCommandOpensAWindow) {
  testing::TempDir directory;
  testing::MessageRecorder messages;
  MainWindowServices services;
  services.contentDirectory = directory.path();
  services.bannerServer.clear();
  TFrmmain window(std::move(services));
  // The cases run in order: first no database file at all, then a file that has only the shouji
  // table. The second case's file is written at the start of its own pass.
  const std::function<void()> damage[] = {
      [] {},  // no dream.dll at all
      [&] {
        testing::MakeDatabase(directory.path() / std::string(kDreamFileName),
                              "create table shouji(num text, title text, jx text, content text);");
      },
  };
  for (const auto& makeFile : damage) {
    makeFile();
    for (const char* command : {"dxBarButton38", "dxBarButton55"}) {
      bool opened = false;
      // If a modal dialog did open, it is closed so that trigger() returns and the failure shows.
      QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          opened = true;
          modal->close();
        }
      });
      window.findChild<QAction*>(QString::fromUtf8(command))->trigger();
      // When no modal opened, this lets the queued timer run before the check.
      QApplication::processEvents();
      EXPECT_FALSE(opened) << command;
      EXPECT_TRUE(ModalInstance<TFrmDream>().isNull()) << command;
    }
  }
  EXPECT_TRUE(messages.infos.isEmpty());
  // One message a command, naming the file.
  const QString unreadable = QStringLiteral("内容文件 dream.dll 无法读取，请重新安装 Qorvane。");
  // Two cases times two commands gives four identical messages.
  EXPECT_EQ(messages.errors, QStringList(static_cast<qsizetype>(std::size(damage) * 2), unreadable));
}

}  // namespace
}  // namespace qorvane
