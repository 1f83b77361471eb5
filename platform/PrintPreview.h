#pragma once
#include <QPrintPreviewDialog>

namespace qorvane {

// Qt's print preview, whose print button opens a print dialog that also
// offers "current page": the page the preview shows. (Qt's own print dialog
// here offers no current page.) Printing emits paintRequested with the
// printer holding the choices of the dialog; CurrentPage() says which page
// "current page" meant.
class PrintPreview : public QPrintPreviewDialog {
 public:
  PrintPreview(QPrinter* printer, QWidget* parent);

  // The page the preview shows, counted from 1.
  int CurrentPage() const;

 private:
  void PrintThroughDialog();
};

}  // namespace qorvane
