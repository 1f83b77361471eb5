#include "platform/ShowWarning.h"

#include <QApplication>
#include <QMessageBox>

namespace qorvane {

namespace {
std::function<void(const QString&, const QString&)>& WarningSink() {
  static std::function<void(const QString&, const QString&)> sink;
  return sink;
}
}  // namespace

void ShowWarning(const QString& caption, const QString& text) {
  if (WarningSink()) {
    WarningSink()(caption, text);
    return;
  }
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // the text names files: never markup
  box.exec();
}

void SetWarningSinkForTesting(std::function<void(const QString&, const QString&)> sink) {
  WarningSink() = std::move(sink);
}

}  // namespace qorvane
