// What a screen reader learns from the program's windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>

#include "app/tests/ShellTestSupport.h"
#include "app/ui/ResultMemo.h"
#include "app/ui/TAbout.h"
#include "app/ui/TFrmMsG.h"
#include "app/ui/TFrm_NanNv.h"
#include "app/ui/TFrm_servers.h"
#include "app/ui/TFrmmain.h"
#include "calendar/ui/AnniversaryExportDialog.h"
#include "calendar/ui/FestivalExportDialog.h"
#include "calendar/ui/TFRM_Date.h"
#include "dreambook/ui/TFrmDream.h"
#include "netname/ui/TFrmWangming.h"
#include "numbers/ui/TFrmQQhm.h"
#include "numbers/ui/TFrm_SJcs.h"
#include "pairing/ui/TFrmAnimalPair.h"
#include "pairing/ui/TFrmBloodPair.h"
#include "pairing/ui/TFrmSignPair.h"
#include "platform/ClickableLabel.h"
#include "platform/ShowInfo.h"
#include "signs/SignNames.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

// Looks up Qt's accessibility interface for the object. A missing interface records a failure
// without stopping the test and still returns null, so callers must check the result: Name does,
// and the tests use ASSERT_NE before dereferencing.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

// Returns the accessible Name text, or an empty string when there is no interface. That way a
// missing interface shows up twice: as the failed expectation in Accessible and as a name that
// does not match.
QString Name(QObject* object) {
  QAccessibleInterface* accessible = Accessible(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Builds the main window's services with content read from the build directory
// (QORVANE_BINARY_DIR) and an empty banner server. Each test that builds a TFrmmain uses these
// same settings.
MainWindowServices BuiltServices() {
  MainWindowServices services;
  services.contentDirectory = QORVANE_BINARY_DIR;
  services.bannerServer.clear();
  return services;
}

// Label i is paired with sign name i. The size check comes first so that the indexing below stays
// in range. Each name is decoded from UTF-8 using its own data and length, so it does not depend
// on a terminating null.
TEST(ScreenReader, TheTwelveSignLabelsAreButtonsNamedByTheirSigns) {
  TFrmmain window(BuiltServices());
  ASSERT_EQ(window.SignLabels.size(), kSignNames.size());
  for (std::size_t i = 0; i < kSignNames.size(); ++i) {
    QAccessibleInterface* sign = Accessible(window.SignLabels[i]);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(QAccessible::Name), QString::fromUtf8(kSignNames[i].data(), kSignNames[i].size()));
    EXPECT_EQ(sign->role(), QAccessible::Button);
    EXPECT_TRUE(sign->state().focusable);
  }
}

// Presses label 4 through its accessibility press action, as a screen reader would, instead of
// clicking it with the mouse. The test expects this to select 狮子座.
TEST(ScreenReader, PressingASignButtonShowsItsReport) {
  TFrmmain window(BuiltServices());
  window.show();
  QAccessibleActionInterface* actions = Accessible(window.SignLabels.at(4))->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window.SignName(), QStringLiteral("狮子座"));
  // The result area reads out the report.
  QAccessibleInterface* result = Accessible(window.RzMemo1);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->textInterface(), nullptr);
  // Reads the whole text, from offset 0 to characterCount, through the text interface. Only the
  // first line of the report is checked.
  EXPECT_TRUE(result->textInterface()
                  ->text(0, result->textInterface()->characterCount())
                  .startsWith(QStringLiteral("您的星座为狮子座,经系统分析如下:")));
}

// The two status panes are appended to the link labels so one loop covers all of them. Each
// accessible name must equal the text the label shows, and the last check pins one pane's exact
// text.
TEST(ScreenReader, LinkLabelsAndProductPanesAreButtonsNamedByTheirTexts) {
  TFrmmain window(BuiltServices());
  std::vector<ClickableLabel*> labels = window.LinkLabels;
  labels.push_back(window.RzStatusPane2);
  labels.push_back(window.RzStatusPanekk);
  for (ClickableLabel* label : labels) {
    EXPECT_EQ(Name(label), label->text());
    EXPECT_EQ(Accessible(label)->role(), QAccessible::Button);
  }
  EXPECT_EQ(Name(window.RzStatusPane2), QStringLiteral("Qorvane设备管家"));
}

// A HomePageStore that holds nothing: reading gives an empty start page and writes are dropped.
// This gives TFrmMsG the store its constructor requires.
class NoHomePage : public HomePageStore {
 public:
  std::string ReadStartPage() override { return {}; }
  void WriteStartPage(const std::string&) override {}
};

TEST(ScreenReader, EveryWindowIsNamedByItsCaption) {
  RecordingShellOpener shell;
  NoHomePage homePages;
  struct WindowCase {
    QString caption;
    std::function<std::unique_ptr<QWidget>()> make;
  };
  // Each window is built lazily by its factory, so only one exists at a time. The lambdas that
  // capture shell and homePages by reference rely on those locals outliving the loop.
  const WindowCase cases[] = {
      {QStringLiteral("Qorvane"), [] { return std::make_unique<TFrmmain>(BuiltServices()); }},
      {QStringLiteral("手机号码测算"), [] { return std::make_unique<TFrm_SJcs>(QORVANE_BINARY_DIR); }},
      {QStringLiteral("QQ号码测试"), [] { return std::make_unique<TFrmQQhm>(); }},
      {QStringLiteral("网名与性格"), [] { return std::make_unique<TFrmWangming>(); }},
      {QStringLiteral("星座配对"), [] { return std::make_unique<TFrmSignPair>(QORVANE_BINARY_DIR, ""); }},
      {QStringLiteral("生肖配对"), [] { return std::make_unique<TFrmAnimalPair>(QORVANE_BINARY_DIR); }},
      {QStringLiteral("血型配对"), [] { return std::make_unique<TFrmBloodPair>(QORVANE_BINARY_DIR); }},
      {QStringLiteral("退出系统"), [&] { return std::make_unique<TFrmMsG>(homePages); }},
      {QStringLiteral("关于系统"), [&] { return std::make_unique<TAbout>(shell); }},
      {QStringLiteral("客户服务"), [] { return std::make_unique<TFrm_servers>(); }},
      {QStringLiteral("生男生女"), [] { return std::make_unique<TFrm_NanNv>(); }},
      {QStringLiteral("Ostrin日历"), [] { return std::make_unique<TFRM_Date>(); }},
      {QStringLiteral("周公解梦"),
       [] { return std::make_unique<TFrmDream>(DreamBook({{"动物", "梦见蛇", "蛇", "蛇的解说。"}}), DreamTab::Book); }},
      {QStringLiteral("导出农历纪念日"),
       [] { return std::make_unique<AnniversaryExportDialog>(LunarDate{8, 15, false}, 2026); }},
      {QStringLiteral("导出节日和节气"), [] { return std::make_unique<FestivalExportDialog>(2026); }},
  };
  // The unique_ptr destroys each window at the end of its iteration, before the next one is built.
  for (const WindowCase& window : cases) {
    std::unique_ptr<QWidget> widget = window.make();
    EXPECT_EQ(Name(widget.get()), window.caption);
    const QAccessible::Role role = Accessible(widget.get())->role();
    // Top-level windows and dialogs may report either role. The streamed value shows the actual
    // role if the check fails.
    EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog) << role;
  }
}

TEST(ScreenReader, EditsAreNamedByTheirCaptions) {
  TFrmQQhm qq;
  EXPECT_EQ(Name(qq.edtmun), QStringLiteral("QQ号码："));
  TFrm_SJcs phone(QORVANE_BINARY_DIR);
  EXPECT_EQ(Name(phone.edtmun), QStringLiteral("输入号码："));
  TFrmWangming netName;
  EXPECT_EQ(Name(netName.edtmun), QStringLiteral("输入网名："));
  TFrmSignPair signs(QORVANE_BINARY_DIR, "");
  EXPECT_EQ(Name(signs.cbxFirst), QStringLiteral("您的星座："));
  EXPECT_EQ(Name(signs.cbxSecond), QStringLiteral("对方星座："));
  TFrmBloodPair blood(QORVANE_BINARY_DIR);
  EXPECT_EQ(Name(blood.cbxFirst), QStringLiteral("您的血型："));
}

// The callback runs when the modal box appears. It reads the box's caption and the name of the
// label Qt's QMessageBox names qt_msgbox_label, then closes the box so that ShowInfo can return.
TEST(ScreenReader, TheInformationBoxReadsItsCaptionAndText) {
  QString caption;
  QString text;
  AnswerNextModal([&](QWidget* modal) {
    caption = Name(modal);
    if (auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) text = Name(label);
    modal->close();
  });
  ShowInfo(QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
  EXPECT_EQ(caption, QStringLiteral("提示"));
  EXPECT_EQ(text, QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
}

}  // namespace
