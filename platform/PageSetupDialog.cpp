#include "platform/PageSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

namespace qorvane {

namespace {

// The fields of Qt's page-setup widget, by the object names its form gives
// them (the same from Qt 5.3 to 6.4, the version this was written against).
struct Fields {
  QComboBox* paper = nullptr;  // item data: the QPageSize; none on the "Custom" item
  QComboBox* units = nullptr;  // item data: the QPageLayout::Unit of every length shown
  QDoubleSpinBox* width = nullptr;  // the custom paper, as oriented on screen
  QDoubleSpinBox* height = nullptr;
  QRadioButton* portrait = nullptr;
  QRadioButton* landscape = nullptr;
  QDoubleSpinBox* left = nullptr;
  QDoubleSpinBox* top = nullptr;
  QDoubleSpinBox* right = nullptr;
  QDoubleSpinBox* bottom = nullptr;

  explicit Fields(const QWidget& dialog)
      : paper(dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))),
        units(dialog.findChild<QComboBox*>(QStringLiteral("unitCombo"))),
        width(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"))),
        height(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"))),
        portrait(dialog.findChild<QRadioButton*>(QStringLiteral("portrait"))),
        landscape(dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))),
        left(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"))),
        top(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"))),
        right(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"))),
        bottom(dialog.findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"))) {}

  bool complete() const {
    return paper && units && width && height && portrait && landscape && left && top && right && bottom &&
           units->currentData().canConvert<QPageLayout::Unit>();
  }
  QPageLayout::Unit unit() const { return units->currentData().value<QPageLayout::Unit>(); }
};

std::optional<QPageSize> PaperOf(const QComboBox& paper, int index) {
  const QVariant data = paper.itemData(index);
  if (data.metaType() != QMetaType::fromType<QPageSize>()) return std::nullopt;
  return data.value<QPageSize>();
}

}  // namespace

PageSetupDialog::PageSetupDialog(QPrinter* printer, QWidget* parent) : QPageSetupDialog(printer, parent) {}

QPushButton* PageSetupDialog::AddActionButton(const QString& text, const QString& objectName) {
  auto* buttons = findChild<QDialogButtonBox*>();
  if (!buttons) return nullptr;
  QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
  button->setObjectName(objectName);
  return button;
}

std::optional<QPageLayout> PageSetupDialog::ShownPageLayout() const {
  const Fields fields(*this);
  if (!fields.complete()) return std::nullopt;
  const QPageLayout::Unit unit = fields.unit();
  const QPageLayout::Orientation orientation =
      fields.landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  std::optional<QPageSize> paper = PaperOf(*fields.paper, fields.paper->currentIndex());
  if (!paper) {
    // A custom paper: the fields hold it as it lies, the page size upright.
    QSizeF size(fields.width->value(), fields.height->value());
    if (orientation == QPageLayout::Landscape) size.transpose();
    paper = QPageSize(size, static_cast<QPageSize::Unit>(unit));
  }
  const QMarginsF margins(fields.left->value(), fields.top->value(), fields.right->value(), fields.bottom->value());
  return QPageLayout(*paper, orientation, margins, unit);
}

void PageSetupDialog::ShowPageLayout(const QPageLayout& layout) {
  const Fields fields(*this);
  if (!fields.complete()) return;
  const QPageLayout::Unit unit = fields.unit();
  // Orientation first (a custom paper's fields are read as oriented), then
  // paper, then margins: each change of the first two makes the dialog lay its
  // fields out again from its own copy of the layout.
  (layout.orientation() == QPageLayout::Landscape ? fields.landscape : fields.portrait)->click();
  int paperIndex = -1;
  int customIndex = -1;
  for (int index = 0; index < fields.paper->count(); ++index) {
    const std::optional<QPageSize> paper = PaperOf(*fields.paper, index);
    if (!paper) {
      customIndex = index;
    } else if (paper->isEquivalentTo(layout.pageSize()) && paperIndex < 0) {
      paperIndex = index;
    }
  }
  if (paperIndex >= 0) {
    fields.paper->setCurrentIndex(paperIndex);
  } else if (customIndex >= 0) {
    fields.paper->setCurrentIndex(customIndex);
    const QSizeF upright = layout.pageSize().size(static_cast<QPageSize::Unit>(unit));
    const bool across = layout.orientation() == QPageLayout::Landscape;
    fields.width->setValue(across ? upright.height() : upright.width());
    fields.height->setValue(across ? upright.width() : upright.height());
  }
  QPageLayout inUnits = layout;
  inUnits.setUnits(unit);
  const QMarginsF margins = inUnits.margins();
  fields.left->setValue(margins.left());
  fields.top->setValue(margins.top());
  fields.right->setValue(margins.right());
  fields.bottom->setValue(margins.bottom());
}

}  // namespace qorvane
