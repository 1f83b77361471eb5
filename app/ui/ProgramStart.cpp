#include "app/ui/ProgramStart.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ProgramLook.h"

namespace qorvane {

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  auto app = std::make_unique<QApplication>(argc, argv);
  // No display name: the window system would append it to every caption.
  QApplication::setApplicationName(QStringLiteral("Qorvane"));
  // The program speaks Chinese; so should Qt's own buttons and dialogs (确定,
  // 取消, the file, print and page-setup dialogs).
  auto* qtTranslator = new QTranslator(app.get());
  if (qtTranslator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qtTranslator);
  }
  // The name of the desktop entry, by which a Wayland desktop gives the
  // window the entry's icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral(QORVANE_APP_ID));
  // The same light windows on a dark desktop theme as on a light one.
  UseProgramLook();
  return app;
}

}  // namespace qorvane
