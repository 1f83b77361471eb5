#include "platform/PrintJob.h"

#include <QPrinter>
#include <algorithm>

namespace qorvane {

std::vector<int> PagesToPrint(const PrintJob& job, int pageCount) {
  std::vector<int> pages;
  for (int page = 1; page <= pageCount; ++page) {
    if (job.pages.isEmpty() || job.pages.contains(page)) pages.push_back(page);
  }
  if (job.lastPageFirst) std::reverse(pages.begin(), pages.end());
  const int copies = std::max(1, job.copies);
  std::vector<int> sheets;
  sheets.reserve(pages.size() * static_cast<std::size_t>(copies));
  if (job.collate) {
    for (int copy = 0; copy < copies; ++copy) sheets.insert(sheets.end(), pages.begin(), pages.end());
  } else {
    for (int page : pages) sheets.insert(sheets.end(), static_cast<std::size_t>(copies), page);
  }
  return sheets;
}

PrintJob PrintJobChosenIn(const QPrinter& printer, int currentPage) {
  PrintJob job;
  switch (printer.printRange()) {
    case QPrinter::PageRange:
      job.pages = printer.pageRanges();
      break;
    case QPrinter::CurrentPage:
      job.pages.addPage(std::max(1, currentPage));
      break;
    case QPrinter::AllPages:
    case QPrinter::Selection:  // never offered: the report has no selection to print
      break;
  }
  // A PDF file gets every copy from the program; a CUPS queue makes the
  // copies and the reverse order itself from the job's options.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  if (!printer.supportsMultipleCopies()) {
    job.copies = printer.copyCount();
    job.collate = printer.collateCopies();
  }
  job.lastPageFirst = toFile && printer.pageOrder() == QPrinter::LastPageFirst;
  return job;
}

void ResetPrintJobChoices(QPrinter& printer) {
  printer.setPrintRange(QPrinter::AllPages);
  printer.setPageRanges(QPageRanges());
  printer.setCopyCount(1);
  printer.setPageOrder(QPrinter::FirstPageFirst);
}

}  // namespace qorvane
