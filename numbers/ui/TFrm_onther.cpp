/*
 * The any-number dialog is the same fortune dialog as the QQ one, with its own caption and texts,
 * a window one pixel taller and the same eighteen-digit limit.
 */
#include "numbers/ui/TFrm_onther.h"

namespace qorvane {

TFrm_onther::TFrm_onther(QWidget* parent)
    : FortuneNumberDialog({.caption = QStringLiteral("任意号码分析"),
                           .size = QSize(388, 271),
                           .numberPrompt = QStringLiteral("任意号码："),
                           .numberCaption = QString::fromUtf8(kAnyNumberTexts.numberCaption),
                           .maxLength = 18},
                          kAnyNumberTexts, parent) {}

}  // namespace qorvane
