#include "platform/AskYesNo.h"

#include <QApplication>
#include <QMessageBox>

namespace qorvane {

namespace {
std::function<bool(const QString&, const QString&)>& QuestionSink() {
  static std::function<bool(const QString&, const QString&)> sink;
  return sink;
}
}  // namespace

bool AskYesNo(const QString& caption, const QString& text) {
  if (QuestionSink()) return QuestionSink()(caption, text);
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // the text names files: never markup
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void SetQuestionSinkForTesting(std::function<bool(const QString&, const QString&)> sink) {
  QuestionSink() = std::move(sink);
}

}  // namespace qorvane
