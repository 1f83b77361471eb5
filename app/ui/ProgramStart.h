#pragma once
#include <QApplication>
#include <memory>

namespace qorvane {

// The program's start up to its main window: the application object with its
// name, its desktop entry, Qt's own texts in Chinese and the program's light
// look. main() and the start-up tests and benchmarks all start through here,
// so that what they measure is what the program does.
//
// Nothing is asked of OpenGL here: Qt::AA_ShareOpenGLContexts, which the
// banner browser needs, makes the application object load the whole OpenGL
// driver at once (app/bench/StartupBench.cpp under Xvfb, a bare window with a
// line of Chinese text: 40 -> 90 ms to its first idle, 36 -> 92 MiB). The
// browser plugin's loader makes that shared context itself when a banner
// pane is first switched on (platform/BrowserPane.cpp).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

}  // namespace qorvane
