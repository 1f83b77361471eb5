#include "platform/PrintPreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <algorithm>

#include "platform/PrintJob.h"

namespace qorvane {

PrintPreview::PrintPreview(QPrinter* printer, QWidget* parent) : QPrintPreviewDialog(printer, parent) {
  // The toolbar's print action carries Qt's own caption, translated as Qt
  // translates it; its only connection to this dialog is Qt's print handler.
  const QString printCaption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : findChildren<QAction*>()) {
    if (action->text() != printCaption) continue;
    QObject::disconnect(action, nullptr, this, nullptr);
    QObject::connect(action, &QAction::triggered, this, [this] { PrintThroughDialog(); });
    break;
  }
}

int PrintPreview::CurrentPage() const {
  const auto* view = findChild<QPrintPreviewWidget*>();
  return view ? view->currentPage() : 1;
}

void PrintPreview::PrintThroughDialog() {
  auto* view = findChild<QPrintPreviewWidget*>();
  if (!view) return;
  ResetPrintJobChoices(*printer());
  QPrintDialog dialog(printer(), this);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  dialog.setMinMax(1, std::max(1, view->pageCount()));
  if (dialog.exec() != QDialog::Accepted) return;
  view->print();
  accept();
}

}  // namespace qorvane
