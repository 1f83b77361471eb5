#pragma once
#include <QFont>
#include <QPageLayout>
#include <QStringList>
#include <memory>

#include "platform/PrintJob.h"
#include "platform/PrinterTarget.h"

class QPrinter;
class QWidget;

namespace qorvane {

// The page settings the report starts with: US Letter, portrait, 12.7 mm
// margins all round. (The header and footer distances of 6.35 mm have no
// place here: the report prints neither a header nor a footer.)
QPageLayout DefaultReportPageLayout();

// How many pages `lines` fill on the pages of `printer` in `font`.
int ReportPageCount(const QStringList& lines, const QFont& font, QPrinter& printer);

// Lays `lines` out on the pages of `printer` in `font` and prints the pages
// and copies of `job`, within the printer's margins. Throws
// std::runtime_error when the printer cannot be started.
void PrintLines(const QStringList& lines, const QFont& font, QPrinter& printer, const PrintJob& job = {});

// The printing component of the main window: one printer for the whole run,
// made at the first print or page setup with the report's page settings.
// Whatever the user chooses in the page setup, or in the print dialog reached
// from it (paper, orientation, margins, printer, PDF file), stays until the
// program ends; nothing is stored.
class ReportPrinting {
 public:
  explicit ReportPrinting(PrinterTarget target);
  ~ReportPrinting();

  // Prints at once on the run's printer, no dialog, all pages, one copy.
  // Throws std::runtime_error with a message for the user when there is no
  // printer and no PDF file chosen, when the printer refuses the page
  // settings, or when printing cannot start.
  void Print(const QStringList& lines, const QFont& font);

  // The page-setup dialog on the run's printer, with "预览" (print preview)
  // and "打印" (print through the print dialog) beside OK and Cancel; both use
  // what the dialog shows at that moment. OK keeps the paper, orientation and
  // margins, Cancel restores those of before; a printer or file chosen by
  // printing from the print dialog stays either way. Nothing that fails
  // inside is reported.
  void PageSetup(const QStringList& lines, const QFont& font, QWidget* parent);

  // The PDF file that the run's printer writes, or "" when it prints on
  // paper (or has not been made yet).
  QString OutputFileName() const;

  // The paper, orientation and margins the next print uses.
  const QPageLayout& pageLayout() const { return layout_; }

 private:
  QPrinter& Printer();

  PrinterTarget target_;
  std::unique_ptr<QPrinter> printer_;
  QPageLayout layout_;
};

}  // namespace qorvane
