/*
 * Supplies test helpers that drive the number dialogs with real key events and a real clipboard
 * paste. MessageRecorder records what the message functions would have shown. Its constructor
 * points the info, error-report, warning and question sinks at lambdas that append to its public
 * lists. Its destructor resets all four sinks, so no sink keeps calling into a destroyed recorder.
 * The lambdas capture this, which is why copying is deleted. Question answers are consumed from
 * answers in order.
 */
#include "numbers/tests/NumberDialogDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/AskYesNo.h"
#include "platform/CommandGuard.h"
#include "platform/ShowInfo.h"
#include "platform/ShowWarning.h"

namespace qorvane::testing {

// ASCII characters go through keyClick, which maps them to key codes. Anything else, such as
// full-width digits or U+3000, is sent as a key event that carries only the text, the way an input
// method delivers it. Each QChar is sent separately.
void TypeKeys(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(widget, ch.toLatin1());
    } else {
      // keyClick has no key for a Han character.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// Replaces the application-wide clipboard contents before pasting. The key press then goes through
// the edit's normal Ctrl+V handling.
void PasteText(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

MessageRecorder::MessageRecorder() {
  SetShowInfoSinkForTesting([this](const QString& text) { infos << text; });
  SetErrorReportSinkForTesting([this](const QString& text) { errors << text; });
  SetWarningSinkForTesting([this](const QString& caption, const QString& text) { warnings << caption + ": " + text; });
  SetQuestionSinkForTesting([this](const QString& caption, const QString& text) {
    questions << caption + ": " + text;
    // When no answer is queued, the test fails and the question is answered false.
    if (answers.isEmpty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return false;
    }
    return answers.takeFirst();
  });
}

// Empty functions uninstall the sinks, so messages shown after the recorder is gone no longer
// reach it.
MessageRecorder::~MessageRecorder() {
  SetShowInfoSinkForTesting({});
  SetErrorReportSinkForTesting({});
  SetWarningSinkForTesting({});
  SetQuestionSinkForTesting({});
}

}  // namespace qorvane::testing
