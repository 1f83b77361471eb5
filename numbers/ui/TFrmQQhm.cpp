/*
 * The QQ-number dialog is the fortune dialog with its own caption, a 388 by 270 window, an
 * eighteen-digit limit and the QQ-number texts.
 */
#include "numbers/ui/TFrmQQhm.h"

namespace qorvane {

TFrmQQhm::TFrmQQhm(QWidget* parent)
    : FortuneNumberDialog({.caption = QStringLiteral("QQ号码测试"),
                           .size = QSize(388, 270),
                           .numberPrompt = QStringLiteral("QQ号码："),
                           .numberCaption = QString::fromUtf8(kQqNumberTexts.numberCaption),
                           .maxLength = 18},
                          kQqNumberTexts, parent) {}

}  // namespace qorvane
