/*
 * Shows a fresh TFrmMsG modally and returns its result; the dialog is destroyed on return.
 */
#include "app/ui/ExitConfirmation.h"

#include <memory>

#include "app/ui/TFrmMsG.h"

namespace qorvane {

bool ConfirmExit(HomePageStore& homePages, QWidget* parent) {
  auto dialog = std::make_unique<TFrmMsG>(homePages, parent);
  dialog->exec();
  return dialog->result();
}

}  // namespace qorvane
