#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/CommandGuard.h"
#include "platform/ModalWindow.h"
#include "platform/ShowInfo.h"
#include "text/ContentFileUnreadable.h"
#include "text/SilentAbort.h"

using namespace qorvane;

TEST(CommandGuard, SilentAbortIsSilentAndOtherErrorsAreReported) {
  QStringList reports;
  SetErrorReportSinkForTesting([&](const QString& text) { reports << text; });
  bool after = false;
  RunCommand([&] {
    throw SilentAbort("cancelled");
    after = true;
  });
  EXPECT_TRUE(reports.isEmpty());
  RunCommand([] { throw std::runtime_error("磁盘已满"); });
  RunCommand([] { throw 42; });
  RunCommand([] {});
  SetErrorReportSinkForTesting({});
  EXPECT_FALSE(after);
  EXPECT_EQ(reports, (QStringList{QStringLiteral("磁盘已满"), QStringLiteral("未知错误")}));
}

// A content file that cannot be read cancels the command like a silent abort
// (what follows the failing query does not run) and is named, once.
TEST(CommandGuard, AnUnreadableContentFileIsNamedOnce) {
  QStringList reports;
  SetErrorReportSinkForTesting([&](const QString& text) { reports << text; });
  bool after = false;
  RunCommand([&] {
    throw ContentFileUnreadable("BrelmFile.dll", "/opt/q/BrelmFile.dll", "file is not a database");
    after = true;
  });
  SetErrorReportSinkForTesting({});
  EXPECT_FALSE(after);
  EXPECT_EQ(reports, QStringList{QStringLiteral("内容文件 BrelmFile.dll 无法读取，请重新安装 Qorvane。")});
}

// The box itself, as the user sees it, and the sink that stands in for it.
TEST(ShowInfo, ShowsAnInformationBoxWithOnlyOk) {
  QWidget owner;
  owner.show();
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    QWidget* window = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box) {
      if (window) window->close();
      return;
    }
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    modal = box->windowModality() == Qt::ApplicationModal;
    QTest::keyClick(box, Qt::Key_Return);
  });
  ShowInfo(QStringLiteral("请输入你的号码！"));
  EXPECT_EQ(title, QStringLiteral("提示"));
  EXPECT_EQ(text, QStringLiteral("请输入你的号码！"));
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_TRUE(modal);

  QStringList shown;
  SetShowInfoSinkForTesting([&](const QString& message) { shown << message; });
  ShowInfo(QStringLiteral("请输入你的号码！"));
  SetShowInfoSinkForTesting({});
  EXPECT_EQ(shown, QStringList{QStringLiteral("请输入你的号码！")});
}

// The boxes show their text as it is: an error about a file named "<b>x.txt"
// names it with its angle brackets.
TEST(MessageBoxes, ShowTheirTextAsPlainText) {
  const QString text = QStringLiteral("无法打开 <b>x.txt");
  for (const auto& show : std::vector<std::function<void()>>{[&] { ReportError(text); }, [&] { ShowInfo(text); }}) {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      format = box->textFormat();
      box->accept();
    });
    show();
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
  }
}

namespace {
class ProbeDialog : public QDialog {
 public:
  explicit ProbeDialog(int value) : value(value) {}
  int value;
};
}  // namespace

TEST(ModalWindow, EachOpeningFreesTheLastWindowAndMakesAFreshOne) {
  QPointer<ProbeDialog> first;
  QTimer::singleShot(0, [&] {
    first = ModalInstance<ProbeDialog>();
    first->value = 99;  // what the user changed in the first window
    first->reject();
  });
  OpenModal<ProbeDialog>(1);
  ASSERT_TRUE(first);  // closed, but kept until the next opening
  EXPECT_FALSE(first->isVisible());

  QTimer::singleShot(0, [&] { ModalInstance<ProbeDialog>()->reject(); });
  OpenModal<ProbeDialog>(2);
  EXPECT_FALSE(first);  // the earlier window is gone
  ASSERT_TRUE(ModalInstance<ProbeDialog>());
  EXPECT_EQ(ModalInstance<ProbeDialog>()->value, 2);
  delete ModalInstance<ProbeDialog>().data();
}
