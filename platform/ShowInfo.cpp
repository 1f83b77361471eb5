/*
 * Shows the information box over the active window or, while a test has set a sink, hands the text
 * to it.
 */
#include "platform/ShowInfo.h"

#include <QApplication>
#include <QMessageBox>

namespace qorvane {

namespace {
// The static is made at first use and stays empty until a sink is set.
std::function<void(const QString&)>& InfoSink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

void ShowInfo(const QString& text) {
  if (InfoSink()) {
    InfoSink()(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // messages are text, never markup
  box.exec();
}

void SetShowInfoSinkForTesting(std::function<void(const QString&)> sink) {
  InfoSink() = std::move(sink);
}

}  // namespace qorvane
