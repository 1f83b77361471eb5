/*
 * Provides the services and helpers that tests use to drive a main window. ShellFixture builds
 * MainWindowServices from a recording shell opener, an INI home-page store under its temporary
 * directory, a printer that writes a PDF, and a quit that is only counted. The shell and the quit
 * append to the fixture's one log in the order they are called. The free functions fill the result
 * area, answer the next modal dialog from the event loop, run the two file actions with a chosen
 * file name, and read or write whole files byte for byte.
 */
#include "app/tests/ShellTestSupport.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <fstream>
#include <sstream>

#include <QAction>

#include "app/ui/ResultMemo.h"
#include "app/ui/TFrmmain.h"
#include "platform/FileDialogs.h"
#include "platform/IniHomePageStore.h"

namespace qorvane::testing {

ShellFixture::ShellFixture()
    : iniFile(QString::fromStdString((dir.path() / "config" / "homepage.ini").string())),
      pdf(QString::fromStdString((dir.path() / "report.pdf").string())) {
  // The shell keeps a pointer into this fixture's log. Copying is deleted, so that pointer cannot
  // be left aimed at another fixture's log.
  shell->log = &log;
}

MainWindowServices ShellFixture::services() {
  MainWindowServices services;
  services.contentDirectory = QORVANE_BINARY_DIR;
  services.bannerServer.clear();  // no banner downloads: they have tests of their own
  services.shellOpener = shell;
  services.homePageStore = std::make_shared<IniHomePageStore>(iniFile);
  // Each print makes a fresh high-resolution printer that writes a PDF to `pdf`. The lambda
  // captures `this`, so the fixture must outlive the services.
  services.printerTarget = [this] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
  };
  services.quitApplication = [this] {
    ++quits;
    log << QStringLiteral("quit");
  };
  return services;
}

void AnswerNextModal(std::function<void(QWidget*)> answer, int turns) {
  // A zero-delay timer fires on the next turn of whichever event loop is running, including the
  // one a modal exec() starts. With the default of 100 turns, an empty turn reschedules up to 99
  // more times, then gives up silently.
  QTimer::singleShot(0, [answer, turns] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else if (turns > 1) {
      AnswerNextModal(answer, turns - 1);  // not open yet: look again on the next turn
    }
  });
}

void FillResult(TFrmmain& window, const QStringList& lines) {
  // The old lines are cleared first, so the area holds exactly `lines`.
  window.RzMemo1->clearLines();
  for (const QString& line : lines) window.RzMemo1->addLine(line);
}

void SaveResultAs(TFrmmain& window, const std::filesystem::path& answer) {
  // The name is set before the trigger, so the dialog the action opens is answered with it.
  SetNextFileNameForTesting(QString::fromStdString(answer.string()));
  window.findChild<QAction*>(QStringLiteral("dxBarButton2"))->trigger();
}

void OpenResultFrom(TFrmmain& window, const std::filesystem::path& answer) {
  SetNextFileNameForTesting(QString::fromStdString(answer.string()));
  window.findChild<QAction*>(QStringLiteral("dxBarButton1"))->trigger();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// No error is reported, so a file that cannot be opened gives no bytes.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace qorvane::testing
