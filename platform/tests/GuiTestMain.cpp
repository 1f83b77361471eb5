// main() of the GUI test programs: one QApplication for all cases, on the
// offscreen platform unless the caller chose another. It is set here, not only
// in CTest's environment, because test discovery runs the program bare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace {

// Tests answer message boxes through the sinks of ShowInfo, ShowWarning,
// AskYesNo and the error report. A box that appears all the same would hold
// the test program for ever in its modal loop: one that stays open for ten
// seconds fails the running test, naming its text, and is closed.
void WatchForUnansweredMessageBoxes(QApplication& app) {
  constexpr int kTickMilliseconds = 2000;
  constexpr int kTicksAllowed = 5;
  auto* timer = new QTimer(&app);
  auto seen = std::make_shared<QPointer<QMessageBox>>();
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, &app, [seen, ticks] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box != seen->data()) {
      *seen = box;
      *ticks = 0;
      return;
    }
    if (++*ticks < kTicksAllowed) return;
    ADD_FAILURE() << "a message box nobody answered: " << box->windowTitle().toStdString() << ": "
                  << box->text().toStdString();
    box->reject();
    *seen = nullptr;
    *ticks = 0;
  });
  timer->start(kTickMilliseconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  WatchForUnansweredMessageBoxes(app);
  return RUN_ALL_TESTS();
}
