#include "numbers/ui/FortuneNumberDialog.h"

namespace qorvane {

FortuneNumberDialog::FortuneNumberDialog(const NumberDialogLook& look, const FortuneNumberTexts& texts,
                                         QWidget* parent)
    : NumberDialog(look, parent), texts_(texts) {
  // FormClose: closing frees the dialog; exec() deletes it on its way out and
  // the QPointer that the main window holds empties itself.
  setAttribute(Qt::WA_DeleteOnClose);
}

void FortuneNumberDialog::RzBitBtn1Click() { ShowOutcome(ReadFortuneNumber(TypedText(), texts_)); }

}  // namespace qorvane
