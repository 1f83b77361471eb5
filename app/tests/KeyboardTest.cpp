// Everything that can be clicked can be reached and used from the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "app/tests/ShellTestSupport.h"
#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "netname/ui/TFrmWangming.h"
#include "numbers/ui/TFrmQQhm.h"
#include "numbers/ui/TFrm_SJcs.h"
#include "numbers/ui/TFrm_onther.h"
#include "platform/ClickableLabel.h"
#include "signs/SignNames.h"

using namespace qorvane;
using namespace qorvane::testing;

namespace {

QString Sign(std::size_t index) {
  return QString::fromUtf8(kSignNames.at(index).data(), static_cast<qsizetype>(kSignNames.at(index).size()));
}

// Presses a key on whatever holds the keyboard focus, as the keyboard does.
void Press(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key);
}

void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The main window on the built content databases, with a recording shell.
class MainWindowKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    MainWindowServices services = fixture_.services();
    services.contentDirectory = QORVANE_BINARY_DIR;
    window_ = std::make_unique<TFrmmain>(services);
    ShowActive(*window_);
  }
  TFrmmain& window() { return *window_; }
  RecordingShellOpener& shell() { return *fixture_.shell; }

  // Presses Tab until `target` has the focus; false when a whole round of
  // the window's focus chain passes without reaching it.
  bool TabTo(QWidget* target) {
    for (int presses = 0; presses < 60; ++presses) {
      if (QApplication::focusWidget() == target) return true;
      Press(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
  }

 private:
  ShellFixture fixture_;
  std::unique_ptr<TFrmmain> window_;
};

TEST_F(MainWindowKeys, TabFromTheStartWalksTheSignsLeftToRightAndEnterShowsTheReport) {
  // At start no control shows a focus mark: the window itself holds the focus.
  EXPECT_EQ(QApplication::focusWidget(), &window());
  for (std::size_t i = 0; i < window().SignLabels.size(); ++i) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window().SignLabels[i]) << "Tab " << i + 1;
  }
  ASSERT_TRUE(TabTo(window().SignLabels.front()));
  Press(Qt::Key_Return);
  EXPECT_EQ(window().SignName(), Sign(0));
  EXPECT_TRUE(window().RzMemo1->isVisible());
  EXPECT_TRUE(window().RzMemo1->toPlainText().startsWith(QStringLiteral("您的星座为白羊座,经系统分析如下:")));
  // Space on the next sign does the same for it.
  Press(Qt::Key_Tab);
  Press(Qt::Key_Space);
  EXPECT_EQ(window().SignName(), Sign(1));
  // The hint still never becomes a tooltip.
  for (ClickableLabel* label : window().SignLabels) EXPECT_TRUE(label->toolTip().isEmpty());
}

// Once a report shows, Tab goes signs, result area, buttons, link column,
// product panes, and round to 白羊座 again; a mouse click takes no focus.
TEST_F(MainWindowKeys, TabWalksEveryClickableControlInReadingOrder) {
  QTest::mouseClick(window().SignLabels.at(2), Qt::LeftButton);
  AnswerNextModal([](QWidget* modal) { modal->close(); });
  QTest::mouseClick(window().RzBitBtn1, Qt::LeftButton);  // 主页: the customer-service window
  ShowActive(window());  // back from the window, as the desktop brings it
  EXPECT_EQ(QApplication::focusWidget(), &window());
  std::vector<QWidget*> expected(window().SignLabels.begin(), window().SignLabels.end());
  expected.push_back(window().RzMemo1);
  for (QWidget* button : {window().RzBitBtnprint, window().BitBtnsave, window().RzBitBtn3, window().RzBitBtn5,
                          window().RzBitBtn1, window().RzBitBtn4}) {
    expected.push_back(button);
  }
  expected.insert(expected.end(), window().LinkLabels.begin(), window().LinkLabels.end());
  expected.push_back(window().RzStatusPane2);
  expected.push_back(window().RzStatusPanekk);
  expected.push_back(window().SignLabels.front());
  for (QWidget* next : expected) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

TEST_F(MainWindowKeys, EveryLinkLabelAndProductPaneOpensItsTargetWithEnterAsAClickDoes) {
  std::vector<ClickableLabel*> targets = window().LinkLabels;
  targets.push_back(window().RzStatusPane2);
  targets.push_back(window().RzStatusPanekk);
  for (ClickableLabel* target : targets) {
    SCOPED_TRACE(target->objectName().toStdString());
    QTest::mouseClick(target, Qt::LeftButton);
    ASSERT_EQ(shell().calls.size(), 1u);
    const RecordingShellOpener::Call byMouse = shell().calls.back();
    shell().calls.clear();
    ASSERT_TRUE(TabTo(target));
    Press(Qt::Key_Enter);
    ASSERT_EQ(shell().calls.size(), 1u);
    EXPECT_EQ(shell().calls.back(), byMouse);
    shell().calls.clear();
  }
}

// A focused label shows a mark; without the focus it looks as it always did,
// also where its text is drawn (a focusable QLabel would shift it a pixel).
TEST(ClickableLabelKeys, FocusShowsAMarkAndChangesNothingElse) {
  QWidget window;
  window.resize(240, 60);
  auto* plain = new ClickableLabel(QStringLiteral("Qorvane设备管家[荐]"), &window);
  auto* reachable = new ClickableLabel(QStringLiteral("Qorvane设备管家[荐]"), &window);
  for (ClickableLabel* label : {plain, reachable}) label->resize(160, 16);
  plain->move(0, 0);
  reachable->move(0, 30);
  reachable->setFocusPolicy(Qt::TabFocus);
  ShowActive(window);
  window.setFocus(Qt::OtherFocusReason);  // activation handed it to the label
  ASSERT_FALSE(reachable->hasFocus());
  EXPECT_EQ(plain->grab().toImage(), reachable->grab().toImage());

  reachable->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(reachable->hasFocus());
  const QImage marked = reachable->grab().toImage();
  EXPECT_NE(marked, plain->grab().toImage());
  const QColor mark = reachable->palette().color(QPalette::Highlight);
  EXPECT_EQ(QColor(marked.pixel(1, 8)), mark);  // on the left edge, beside the text

  QSignalSpy clicks(reachable, &ClickableLabel::clicked);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(reachable, key);
  QTest::keyClick(reachable, Qt::Key_A);
  QTest::keyClick(reachable, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks.size(), 3);
}

// The number and net-name dialogs: the caption names the edit, Tab goes
// edit → 测算 → 关闭 and back, and Escape closes them from the edit.
template <class Dialog>
void CheckEntryRow(Dialog& dialog) {
  EXPECT_EQ(dialog.RzLabel1->buddy(), dialog.edtmun);
  ShowActive(dialog);
  dialog.edtmun->setFocus(Qt::OtherFocusReason);
  const std::vector<QWidget*> order = {dialog.RzBitBtn1, dialog.RzBitBtn2, dialog.edtmun};
  for (QWidget* next : order) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  Press(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogKeys, NumberDialogsTabFromTheEditToTheButtonsAndCloseOnEscape) {
  {
    TFrm_SJcs phone(QORVANE_BINARY_DIR);
    CheckEntryRow(phone);
  }
  auto* qq = new TFrmQQhm;  // deletes itself on close
  CheckEntryRow(*qq);
  auto* other = new TFrm_onther;
  CheckEntryRow(*other);
}

TEST(DialogKeys, NetNameDialogTabsFromTheEditToTheButtonsAndClosesOnEscape) {
  auto* dialog = new TFrmWangming;  // deletes itself on close
  dialog->edtmun->setObjectName(QStringLiteral("edtmun"));
  dialog->RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
  dialog->RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
  CheckEntryRow(*dialog);
}

}  // namespace
