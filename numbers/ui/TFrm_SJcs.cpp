/*
 * The phone-number dialog builds directly on the shared number frame. It adds a notice below the
 * entry row and a note under the result box. On each compute it reads the typed number with the
 * connection string that DreamConnectionString builds from the content directory.
 */
#include "numbers/ui/TFrm_SJcs.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "content/ContentDb.h"
#include "numbers/PhoneNumberReading.h"

namespace qorvane {

// The limit of 11 matches the eleven digits that the notice in RzLabel2 asks for.
TFrm_SJcs::TFrm_SJcs(std::filesystem::path contentDirectory, QWidget* parent)
    : NumberDialog({.caption = QStringLiteral("手机号码测算"),
                    .size = QSize(437, 300),
                    .numberPrompt = QStringLiteral("输入号码："),
                    .numberCaption = QString::fromUtf8(kPhoneNumberCaption),
                    .maxLength = 11},
                   parent),
      contentDirectory_(std::move(contentDirectory)) {
  RzLabel2 = new QLabel(QStringLiteral("请注意：手机号码是11位，请正确输入。"), this);
  RzLabel2->setObjectName(QStringLiteral("RzLabel2"));
  RzLabel3 = new QLabel(
      QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响"
                     "运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，"
                     "也代表您与所有人的沟通桥梁！"),
      this);
  RzLabel3->setObjectName(QStringLiteral("RzLabel3"));
  RzLabel3->setWordWrap(true);
  // Index 1 puts the notice between the entry row and the result box; the note is added last,
  // below the box.
  Body()->insertWidget(1, RzLabel2);
  Body()->addWidget(RzLabel3);
}

void TFrm_SJcs::RzBitBtn1Click() {
  // A dream.dll that cannot be read throws ContentFileUnreadable before any
  // label changes; the command guard names the file.
  ShowOutcome(ReadPhoneNumber(TypedText(), DreamConnectionString(contentDirectory_)));
}

}  // namespace qorvane
