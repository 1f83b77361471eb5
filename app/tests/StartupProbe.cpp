// Starts as the program starts (ProgramStart), with both banner panes off,
// shows the main window, waits until it is exposed and painted and the event
// loop is idle, then prints every file mapped into the process, one path a
// line, and ends. startup_tests reads that list.
//   startup_probe                           the program's own start
//   startup_probe --share-opengl-contexts   the same with Qt::AA_ShareOpenGLContexts
//                                           set first: the control that shows
//                                           what the check would catch
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string_view>

#include "app/ui/ProgramStart.h"
#include "app/ui/TFrmmain.h"

namespace {

void RunUntilIdle() {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--share-opengl-contexts") {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  }
  const std::unique_ptr<QApplication> app = qorvane::MakeApplication(argc, argv);
  qorvane::MainWindowServices services;
  services.contentDirectory = QORVANE_BINARY_DIR;
  services.bannerServer = "127.0.0.1:1";  // a closed port: the downloads fail, both panes stay off
  qorvane::TFrmmain window(services);
  window.show();
  QElapsedTimer clock;
  clock.start();
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  window.repaint();
  RunUntilIdle();
  if (window.MainEnabled() != 0 || window.TopEnabled() != 0) {
    std::fprintf(stderr, "startup_probe: a banner pane is on\n");
    return 1;
  }
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return 1;
  QSet<QByteArray> files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype path = line.indexOf('/');
    if (path >= 0) files.insert(line.mid(path));
  }
  for (const QByteArray& file : files) std::printf("%s\n", file.constData());
  return 0;
}
