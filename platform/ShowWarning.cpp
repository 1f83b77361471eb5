#include "platform/ShowWarning.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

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
  // The caption heads the text too: a desktop that attaches a modal box to
  // its window shows no title bar.
  QMessageBox box(QMessageBox::Warning, caption, caption, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(text);
  if (auto* details = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
    details->setTextFormat(Qt::PlainText);  // the text names files: never markup
    // Qt sizes the box by its short headline and would wrap a path every few
    // characters: the text gets the room of one line, up to a readable width.
    constexpr int kWidestLine = 460;
    details->setMinimumWidth(std::min(kWidestLine, details->fontMetrics().horizontalAdvance(text) + 2));
  }
  box.exec();
}

void SetWarningSinkForTesting(std::function<void(const QString&, const QString&)> sink) {
  WarningSink() = std::move(sink);
}

}  // namespace qorvane
