/*
 * Builds the pairing frame from a PairDialogLook: two empty choosers, the 测算 and 关闭 buttons, a
 * result grid of caption and value rows, and the note, in a fixed-size window centred on the
 * primary screen. A 测算 click runs inside RunCommand. It calls the subclass hook TakeTypedInput,
 * then requires both choosers to hold a choice, then passes both indices and the content
 * connection string to the reader. ShowReading then writes the result into the value labels.
 * Subclasses extend the layout through Choosers() and Body() after this constructor returns.
 */
#include "pairing/ui/PairDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

#include "content/ContentDb.h"
#include "platform/CommandGuard.h"
#include "platform/DialogWidgets.h"
#include "platform/Fonts.h"
#include "platform/ShowInfo.h"

namespace qorvane {

namespace {

// The list is as tall as the item count, so every item shows without scrolling. The index is reset
// to -1 because adding items to an empty QComboBox selects item 0, which would hide the
// placeholder.
QComboBox* MakeChooser(const PairDialogLook& look, const char* name, QWidget* parent) {
  auto* chooser = new QComboBox(parent);
  chooser->setObjectName(QLatin1String(name));
  chooser->addItems(look.choices);
  chooser->setMaxVisibleItems(static_cast<int>(look.choices.size()));
  chooser->setPlaceholderText(look.placeholder);
  chooser->setCurrentIndex(-1);
  return chooser;
}

// The length is passed because a string_view need not end in a null.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PairDialog::PairDialog(const PairDialogLook& look, PairReader reader, std::filesystem::path contentDirectory,
                       QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint),
      look_(look),
      reader_(reader),
      contentDirectory_(std::move(contentDirectory)) {
  // Closing deletes the window later through deleteLater; the tests flush DeferredDelete to see it
  // gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(look.caption);
  setFont(SongFont(12));
  // The empty choosers and fields say what they take in grey dark enough to
  // read (5:1 on white), yet lighter than what is chosen or typed.
  QPalette hints = palette();
  hints.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
  setPalette(hints);

  RzLabel1 = NamedLabel(look.firstPrompt, "RzLabel1", this);
  cbxFirst = MakeChooser(look, "cbxFirst", this);
  RzLabel2 = NamedLabel(look.secondPrompt, "RzLabel2", this);
  cbxSecond = MakeChooser(look, "cbxSecond", this);
  RzBitBtn1 = new QPushButton(QStringLiteral("测算"), this);
  RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
  RzBitBtn1->setDefault(true);
  RzBitBtn2 = new QPushButton(QStringLiteral("关闭"), this);
  RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

  RzGroupBox1 = new QGroupBox(QStringLiteral("测算结果"), this);
  RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
  auto* results = new QGridLayout(RzGroupBox1);
  results->setColumnStretch(1, 1);
  int row = 0;
  // The lambda returns the caption label so the relation row can be hidden. Each call takes the
  // next grid row, so the call order below fixes the row order that Shown() in the tests depends
  // on.
  auto addRow = [&](std::string_view caption, QLabel* value) {
    QLabel* captionLabel = NamedLabel(FromUtf8(caption), "", RzGroupBox1);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption names its value for a screen reader.
    value->setAccessibleName(captionLabel->text());
    results->addWidget(captionLabel, row, 0);
    results->addWidget(value, row, 1);
    ++row;
    return captionLabel;
  };
  lblPair = ValueLabel("lblPair", RzGroupBox1);
  lblRelation = ValueLabel("lblRelation", RzGroupBox1);
  lblRating = ValueLabel("lblRating", RzGroupBox1);
  QPalette red = lblRating->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblRating->setPalette(red);
  lblTitle = ValueLabel("lblTitle", RzGroupBox1);
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblReading = ValueLabel("lblReading", RzGroupBox1);
  lblReading->setWordWrap(true);
  lblReading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  addRow(look.captions.pair, lblPair);
  QLabel* relationCaption = addRow(look.captions.relation, lblRelation);
  // An empty relation caption hides the whole row, and the grid closes the gap.
  if (look.captions.relation.empty()) {
    relationCaption->hide();
    lblRelation->hide();
  }
  addRow(look.captions.rating, lblRating);
  addRow(look.captions.title, lblTitle);
  addRow(look.captions.reading, lblReading);
  // Only the last row, the reading, stretches, so spare height goes to the word-wrapped text.
  results->setRowStretch(row - 1, 1);

  lblNote = NamedLabel(QStringLiteral("配对结果仅供娱乐，请勿当真。"), "lblNote", this);
  lblNote->setAlignment(Qt::AlignCenter);

  // This grid has no parent yet; entryRow takes it, and body_ then takes entryRow.
  choosers_ = new QGridLayout;
  choosers_->addWidget(RzLabel1, 0, 0);
  choosers_->addWidget(cbxFirst, 0, 1);
  choosers_->addWidget(RzLabel2, 1, 0);
  choosers_->addWidget(cbxSecond, 1, 1);
  choosers_->setColumnStretch(1, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(RzBitBtn1);
  buttons->addWidget(RzBitBtn2);
  buttons->addStretch(1);
  auto* entryRow = new QHBoxLayout;
  entryRow->addLayout(choosers_, 1);
  entryRow->addLayout(buttons);

  body_ = new QVBoxLayout(this);
  body_->addLayout(entryRow);
  body_->addWidget(RzGroupBox1, 1);
  body_->addWidget(lblNote);

  // The prompts name the choosers for a screen reader; Tab goes first
  // chooser, second chooser, 测算, 关闭.
  RzLabel1->setBuddy(cbxFirst);
  RzLabel2->setBuddy(cbxSecond);
  setTabOrder(cbxFirst, cbxSecond);
  setTabOrder(cbxSecond, RzBitBtn1);
  setTabOrder(RzBitBtn1, RzBitBtn2);

  // RunCommand wraps the handler, so a SilentAbort thrown by the reader ends the command instead
  // of escaping the slot.
  connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RunCommand([this] { RzBitBtn1Click(); }); });
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  // rect() is in local coordinates, so subtracting its centre gives the top-left corner. A 460×410
  // window on a 1920×1040 area gives (959,519)−(229,204) = (730,315).
  setFixedSize(look.size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void PairDialog::RzBitBtn1Click() {
  if (!TakeTypedInput()) return;
  // An index of -1 means the chooser is still empty, which is its state from MakeChooser.
  if (cbxFirst->currentIndex() < 0 || cbxSecond->currentIndex() < 0) {
    ShowInfo(look_.choiceRefusal);
    return;
  }
  // A failing read throws SilentAbort before any label changes.
  ShowReading(reader_(static_cast<std::size_t>(cbxFirst->currentIndex()),
                      static_cast<std::size_t>(cbxSecond->currentIndex()),
                      ContentConnectionString(contentDirectory_)));
}

// Every label is overwritten, so a second 测算 replaces the first result completely. The texts are
// read as UTF-8.
void PairDialog::ShowReading(const PairReading& reading) {
  lblPair->setText(QString::fromStdString(reading.pair));
  lblRelation->setText(QString::fromStdString(reading.relation));
  lblRating->setText(QString::fromStdString(reading.rating));
  lblTitle->setText(QString::fromStdString(reading.title));
  lblReading->setText(QString::fromStdString(reading.reading));
}

}  // namespace qorvane
