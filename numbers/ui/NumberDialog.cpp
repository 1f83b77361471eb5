#include "numbers/ui/NumberDialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/DialogWidgets.h"
#include "platform/Fonts.h"
#include "platform/ShowInfo.h"
#include "numbers/ui/NumberEditValidator.h"
#include "text/TypedText.h"

namespace qorvane {

NumberDialog::NumberDialog(const NumberDialogLook& look, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(look.caption);
  setFont(SongFont(12));

  RzLabel1 = NamedLabel(look.numberPrompt, "RzLabel1", this);
  edtmun = new QLineEdit(this);
  edtmun->setObjectName(QStringLiteral("edtmun"));
  // The validator holds the length limit, so that the blanks around a pasted
  // number come off before the limit counts (the edit's own limit would cut
  // the last digits first).
  edtmun->setValidator(new NumberEditValidator(look.maxLength, edtmun));
  // Typed characters all pass through the key filter; an input method would
  // commit text past it.
  edtmun->setAttribute(Qt::WA_InputMethodEnabled, false);
  edtmun->installEventFilter(this);
  RzBitBtn1 = NamedButton(QStringLiteral("测算"), "RzBitBtn1", this);
  RzBitBtn2 = NamedButton(QStringLiteral("关闭"), "RzBitBtn2", this);

  RzGroupBox1 = new QGroupBox(QStringLiteral("测算结果"), this);
  RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
  RzLabel5 = NamedLabel(look.numberCaption, "RzLabel5", RzGroupBox1);
  RzLabel11 = ValueLabel("RzLabel11", RzGroupBox1);
  RzLabel4 = NamedLabel(QString::fromUtf8(kStatusCaption), "RzLabel4", RzGroupBox1);
  RzLabel10 = ValueLabel("RzLabel10", RzGroupBox1);
  RzLabel6 = NamedLabel(QString::fromUtf8(kVerdictCaption), "RzLabel6", RzGroupBox1);
  RzLabel9 = ValueLabel("RzLabel9", RzGroupBox1);
  QPalette red = RzLabel9->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  RzLabel9->setPalette(red);
  RzLabel7 = NamedLabel(QString::fromUtf8(kDetailsCaption), "RzLabel7", RzGroupBox1);
  RzLabel8 = ValueLabel("RzLabel8", RzGroupBox1);
  RzLabel8->setWordWrap(true);
  RzLabel8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RzLabel7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* results = new QGridLayout(RzGroupBox1);
  results->setColumnStretch(1, 1);
  results->setRowStretch(3, 1);
  results->addWidget(RzLabel5, 0, 0);
  results->addWidget(RzLabel11, 0, 1);
  results->addWidget(RzLabel4, 1, 0);
  results->addWidget(RzLabel10, 1, 1);
  results->addWidget(RzLabel6, 2, 0);
  results->addWidget(RzLabel9, 2, 1);
  results->addWidget(RzLabel7, 3, 0);
  results->addWidget(RzLabel8, 3, 1);

  auto* entryRow = new QHBoxLayout;
  entryRow->addWidget(RzLabel1);
  entryRow->addWidget(edtmun, 1);
  entryRow->addWidget(RzBitBtn1);
  entryRow->addWidget(RzBitBtn2);

  body_ = new QVBoxLayout(this);
  body_->addLayout(entryRow);
  body_->addWidget(RzGroupBox1, 1);

  // The caption names the edit for a screen reader; Tab goes edit, 测算, 关闭.
  RzLabel1->setBuddy(edtmun);
  setTabOrder(edtmun, RzBitBtn1);
  setTabOrder(RzBitBtn1, RzBitBtn2);

  connect(RzBitBtn1, &QPushButton::clicked, this, &NumberDialog::RunCompute);
  connect(RzBitBtn2, &QPushButton::clicked, this, &NumberDialog::RzBitBtn2Click);

  setFixedSize(look.size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void NumberDialog::RzBitBtn2Click() { close(); }

bool NumberDialog::edtmunKeyPress(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    RunCompute();
    return true;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  if (text.isEmpty()) return false;
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Tab ||
      event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Delete) {
    return false;
  }
  // Escape and the other control keys type nothing: Escape closes the dialog.
  if (!text.front().isPrint()) return false;
  // The full-width digits of an input method pass too; the reading takes
  // them as the digits they are (TypedNumber).
  if (!std::ranges::all_of(text, [](QChar c) { return IsTypedDigit(c.unicode()); })) return true;
  // A full edit takes no more, as an edit with a length limit does.
  const auto* limit = static_cast<const NumberEditValidator*>(edtmun->validator());
  return edtmun->text().size() - edtmun->selectedText().size() + text.size() > limit->maxLength();
}

bool NumberDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtmun && event->type() == QEvent::KeyPress) {
    return edtmunKeyPress(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

std::string NumberDialog::TypedText() const { return edtmun->text().toStdString(); }

void NumberDialog::ShowOutcome(const NumberReadingOutcome& outcome) {
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
    ShowInfo(QString::fromUtf8(refusal->message));
    return;
  }
  const NumberReading& reading = std::get<NumberReading>(outcome);
  RzLabel11->setText(QString::fromStdString(reading.number));
  RzLabel10->setText(QString::fromStdString(reading.status));
  RzLabel9->setText(QString::fromStdString(reading.verdict));
  RzLabel8->setText(QString::fromStdString(reading.details));
}

void NumberDialog::RunCompute() {
  RunCommand([this] { RzBitBtn1Click(); });
}

}  // namespace qorvane
