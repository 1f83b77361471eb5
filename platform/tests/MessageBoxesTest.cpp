// The question and warning boxes as the user meets them: which button Enter
// and Escape press, and a file name that looks like markup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/AskYesNo.h"
#include "platform/ShowWarning.h"

using namespace qorvane;

namespace {

// Runs `answer` on the message box that the next call opens.
void AnswerBox(std::function<void(QMessageBox*)> answer) {
  QTimer::singleShot(0, [answer] {
    QWidget* window = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
      answer(box);
    } else if (window) {
      ADD_FAILURE() << "no message box";
      window->close();
    }
  });
}

}  // namespace

// 否 is the default: Enter and Escape both keep the old file.
TEST(AskYesNo, EnterAndEscapeAnswerNoAndOnlyYesAnswersYes) {
  const QString question = QStringLiteral("mine.txt 已存在。要替换它吗？");
  const struct {
    const char* name;
    std::function<void(QMessageBox*)> press;
    bool answer;
  } cases[] = {
      {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
      {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
      {"是", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, true},
      {"否", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, false},
  };
  for (const auto& c : cases) {
    QString caption, text;
    AnswerBox([&](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      c.press(box);
    });
    EXPECT_EQ(AskYesNo(QStringLiteral("保存"), question), c.answer) << c.name;
    EXPECT_EQ(caption, QStringLiteral("保存")) << c.name;
    EXPECT_EQ(text, question) << c.name;
  }
}

// The caption is the box's headline too, for desktops that show modal boxes
// without a title bar; a file named like markup shows as typed.
TEST(ShowWarning, HeadsTheTextWithItsCaptionAndShowsNamesAsTyped) {
  const QString text = QStringLiteral("文件 /tmp/<b>mine</b>.txt 没有保存：磁盘已满。");
  QString title, headline, details;
  Qt::TextFormat format = Qt::RichText;
  int detailsWidth = 0;
  AnswerBox([&](QMessageBox* box) {
    title = box->windowTitle();
    headline = box->text();
    details = box->informativeText();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
      format = label->textFormat();
      detailsWidth = label->minimumWidth();
    }
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    QTest::keyClick(box, Qt::Key_Return);
  });
  ShowWarning(QStringLiteral("保存失败"), text);
  EXPECT_EQ(title, QStringLiteral("保存失败"));
  EXPECT_EQ(headline, QStringLiteral("保存失败"));
  EXPECT_EQ(details, text);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_GT(detailsWidth, 200);  // a path is not broken every few characters
}
