#include "platform/BrowserPane.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QString>
#include <QSurfaceFormat>
#include <QtDebug>

#include "platform/BrowserPanePlugin.h"

// Qt's own setter of the program-wide shared OpenGL context, exported by Qt
// GUI but left out of its public headers; Qt WebEngine declares it the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace qorvane {

namespace {

// Qt WebEngine draws into OpenGL contexts shared with one context of the
// whole program. Qt makes that context in the application object's
// constructor when Qt::AA_ShareOpenGLContexts is set, and loads the OpenGL
// driver with it, on every start. Made here instead, just before the engine's
// libraries are loaded, the driver is paid for only by a run that shows a
// banner. Qt WebEngine 6.4 finds it as if the attribute had been set: no
// warning, the same pixels under Xvfb; without it, the engine warns that it
// "seems to be initialized from a plugin" and crashes reading the missing
// context's format. As the application object does, the context is kept even
// where OpenGL cannot be had (the engine then draws without it).
void ShareOneOpenGLContext() {
  if (QOpenGLContext::globalShareContext() != nullptr || QCoreApplication::instance() == nullptr) return;
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->setFormat(QSurfaceFormat::defaultFormat());
  context->create();
  qt_gl_set_global_share_context(context);
  QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}

// The plugin of one directory, loaded once; null when loading failed. The
// loader is never unloaded: panes made by the plugin run its code until exit.
BrowserPanePlugin* LoadPlugin(const std::filesystem::path& directory) {
  static std::filesystem::path loadedFrom;
  static BrowserPanePlugin* plugin = nullptr;
  static bool tried = false;
  if (tried && loadedFrom == directory) return plugin;
  tried = true;
  loadedFrom = directory;
  const QString file = QString::fromStdString((directory / kBrowserPanePluginFile).string());
  // No plugin, no engine: then nothing needs the OpenGL driver either.
  if (QFileInfo::exists(file)) ShareOneOpenGLContext();
  auto* loader = new QPluginLoader(file);
  plugin = qobject_cast<BrowserPanePlugin*>(loader->instance());
  if (!plugin) {
    qWarning().noquote() << "qorvane: no banner browser:" << loader->errorString();
    delete loader;
  }
  return plugin;
}

}  // namespace

BrowserPaneFactory BrowserPanePluginFactory(std::filesystem::path directory) {
  return [directory = std::move(directory)](QWidget* parent) -> std::unique_ptr<BrowserPane> {
    BrowserPanePlugin* plugin = LoadPlugin(directory);
    return plugin ? plugin->CreatePane(parent) : nullptr;
  };
}

}  // namespace qorvane
