#pragma once
#include <QPageRanges>
#include <vector>

class QPrinter;

namespace qorvane {

// What one print run puts on paper: which pages, how many copies and in which
// order. The default is every page once, first page first.
struct PrintJob {
  QPageRanges pages{};  // empty: every page
  int copies = 1;
  bool collate = true;         // whole copies one after the other, else each page n times
  bool lastPageFirst = false;  // the "reverse" order of the print dialog
};

// The pages of a document of `pageCount` pages, numbered from 1, in the order
// `job` puts them on paper, copies included. Pages outside the document are
// left out.
std::vector<int> PagesToPrint(const PrintJob& job, int pageCount);

// The job a print dialog has just written into `printer`: its page range,
// "current page" (`currentPage`, counted from 1), copies, collation and
// order. Copies and order that the printing system carries out itself (a
// CUPS printer) are not repeated by the program.
PrintJob PrintJobChosenIn(const QPrinter& printer, int currentPage);

// Sets `printer` back to every page, one copy, first page first: a print
// without a dialog, and the choices a print dialog starts from.
void ResetPrintJobChoices(QPrinter& printer);

}  // namespace qorvane
