// Every outside-link trigger of the main window, as a user clicks it: the way
// and the address that reach the shell.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "app/ui/TFrmmain.h"
#include "platform/ClickableLabel.h"
#include "platform/SvgPicture.h"
#include "app/tests/ShellTestSupport.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

// Each row in the table below expects exactly one of these two ways of opening an address.
constexpr ShellWay kDefault = ShellWay::DefaultHandler;
constexpr ShellWay kBrowser = ShellWay::InternetExplorer;

// These addresses are shared by several triggers, so one constant covers every row that uses it.
const QString kDeviceManager = QStringLiteral("https://soft.download.example/soft/qorvane-device-manager.html");
const QString kFortuneSuite = QStringLiteral("https://www.qorvane.example/download/fortune-suite.html");

// One table row: the control to activate and the single shell call it must produce.
struct Trigger {
  const char* name;  // an action, a button or a label, by object name
  ShellWay way;
  QString address;
};

// An action is looked for first, so if an action and a widget share an object name, the action is
// the one triggered.
void Click(TFrmmain& window, const char* name) {
  const QString objectName = QString::fromUtf8(name);
  if (auto* action = window.findChild<QAction*>(objectName)) {
    action->trigger();
  } else if (auto* widget = window.findChild<QWidget*>(objectName)) {
    // The click goes through real mouse events on the widget, which is why the test shows the
    // window before it starts clicking.
    QTest::mouseClick(widget, Qt::LeftButton);
  } else {
    // This is a non-fatal failure that makes no shell call, so the caller's call-count assertion
    // then stops the test at this row.
    ADD_FAILURE() << "no control " << name;
  }
}

}  // namespace

// Activates every trigger in turn and compares the one recorded shell call with its row.
TEST(OutsideLinkTriggers, EachOpensItsAddressItsWay) {
  const Trigger triggers[] = {
      {"dxBarButton63", kDefault, QStringLiteral("mailto:kf@qorvane.example")},
      {"dxBarButton64", kDefault, QStringLiteral("http://wpa.qq.example/msgrd?V=1&Uin=8000&Site=????&Menu=yes")},
      {"RzBitBtn3", kDefault, QStringLiteral("http://wpa.qq.example/msgrd?V=1&Uin=8000&Site=????&Menu=yes")},
      {"dxBarButton44", kDefault, QStringLiteral("https://bbs.qorvane.example/")},
      {"dxBarButton134", kDefault, kDeviceManager},
      {"RzStatusPane2", kDefault, kDeviceManager},
      {"Label5", kBrowser, kDeviceManager},
      {"RzStatusPanekk", kDefault, QStringLiteral("https://www.money-partner.example/download/home-finance.html")},
      {"Label3", kBrowser, kFortuneSuite},
      {"Label6", kBrowser, kFortuneSuite},
      {"Label7", kBrowser, kFortuneSuite},
      {"Label8", kBrowser, kFortuneSuite},
      {"Label9", kBrowser, kFortuneSuite},
      {"Label10", kBrowser, kFortuneSuite},
      {"Label21", kBrowser, kFortuneSuite},
      {"Label23", kBrowser, kFortuneSuite},
      {"Label24", kBrowser, kFortuneSuite},
      {"Label25", kBrowser, kFortuneSuite},
      {"Image1", kBrowser, kFortuneSuite},
      {"Label4", kBrowser, QStringLiteral("https://www.qorvane.example/download/love-match.html")},
      {"Label2", kBrowser, QStringLiteral("https://www.qorvane.example/download/dream-reader.html")},
      {"Label22", kBrowser, QStringLiteral("https://browser.partner.example/download/browser-setup.exe")},
      {"Label26", kBrowser, QStringLiteral("https://tv.partner.example/download/client?pid=qorvane2026")},
      {"Label27", kBrowser, QStringLiteral("https://magazine.partner.example/reader/download?pid=qorvane2026")},
      {"Label28", kBrowser, QStringLiteral("https://hdtv.partner.example/client/setup?pid=qorvane2026")},
  };
  // The fixture's shell opener records each call rather than opening anything, so calls can be
  // compared exactly.
  ShellFixture fixture;
  TFrmmain window(fixture.services());
  window.show();
  for (const Trigger& trigger : triggers) {
    // The record is cleared for each row, so a trigger is judged only by its own calls; a trigger
    // that opens two things fails the size check.
    fixture.shell->calls.clear();
    Click(window, trigger.name);
    // This is an assertion so that front() is never read from an empty list.
    ASSERT_EQ(fixture.shell->calls.size(), 1u) << trigger.name;
    EXPECT_EQ(fixture.shell->calls.front(), (RecordingShellOpener::Call{trigger.way, trigger.address})) << trigger.name;
  }
}

// Only eight labels have their text suffix checked, but every link label must show a pointing
// hand.
TEST(OutsideLinkTriggers, SideLabelsCarryTheirMarks) {
  ShellFixture fixture;
  TFrmmain window(fixture.services());
  for (ClickableLabel* label : window.LinkLabels) {
    const QString name = label->objectName();
    if (name == "Label5" || name == "Label3" || name == "Label4" || name == "Label2") {
      EXPECT_TRUE(label->text().endsWith(QStringLiteral("[荐]"))) << name.toStdString();
    } else if (name == "Label22" || name == "Label26" || name == "Label27" || name == "Label28") {
      EXPECT_TRUE(label->text().endsWith(QStringLiteral("(推荐)"))) << name.toStdString();
    }
    // The pointing-hand cursor is what marks a label as clickable.
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor) << name.toStdString();
  }
}
