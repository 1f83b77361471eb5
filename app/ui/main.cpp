/*
 * Builds the application, shows the main window and runs its event loop.
 */
#include "app/ui/ProgramStart.h"
#include "app/ui/TFrmmain.h"

int main(int argc, char** argv) {
  // Made before the window, since Qt widgets need a live application.
  const std::unique_ptr<QApplication> app = qorvane::MakeApplication(argc, argv);
  qorvane::TFrmmain Frmmain;
  Frmmain.show();
  return app->exec();
}
