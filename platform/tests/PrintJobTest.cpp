// Which pages a print run puts on paper, in which order, for the choices of
// the print dialog; and how those choices are read back from a printer.
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/PrintJob.h"

using namespace qorvane;

namespace {

// Parses Qt's range syntax, such as "1,3-4", into QPageRanges.
QPageRanges Pages(const char* ranges) { return QPageRanges::fromString(QString::fromLatin1(ranges)); }

}  // namespace

TEST(PrintJob, PagesCopiesAndOrderOfARun) {
  struct Case {
    const char* name;
    // The rows below use designated initializers, which must follow PrintJob's field order: pages,
    // copies, collate, lastPageFirst.
    PrintJob job;
    int pageCount;
    std::vector<int> sheets;
  };
  // Each row lists the page numbers in the order they reach paper. A range past pageCount is cut
  // at the last page, and a reversed run reverses each collated copy, giving 3, 2, 3, 2.
  const Case cases[] = {
      {"every page once", {}, 3, {1, 2, 3}},
      {"one page", {.pages = Pages("2")}, 3, {2}},
      {"a range and a page", {.pages = Pages("1,3-4")}, 5, {1, 3, 4}},
      {"a range past the end", {.pages = Pages("2-9")}, 3, {2, 3}},
      {"nothing inside the report", {.pages = Pages("4-5")}, 3, {}},
      {"collated copies", {.copies = 2}, 3, {1, 2, 3, 1, 2, 3}},
      {"uncollated copies", {.copies = 2, .collate = false}, 2, {1, 1, 2, 2}},
      {"reversed", {.lastPageFirst = true}, 3, {3, 2, 1}},
      {"reversed collated copies of a range", {.pages = Pages("2-3"), .copies = 2, .lastPageFirst = true}, 3, {3, 2, 3, 2}},
      {"no copies counts as one", {.copies = 0}, 2, {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(PagesToPrint(c.job, c.pageCount), c.sheets) << c.name;
}

TEST(PrintJob, ChoicesReadFromAPdfPrinterAndResetAfterwards) {
  QPrinter printer;
  printer.setOutputFileName(QStringLiteral("/tmp/unused.pdf"));
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 3);
  printer.setCopyCount(3);
  printer.setCollateCopies(false);
  printer.setPageOrder(QPrinter::LastPageFirst);
  // Pages 2-3, three uncollated copies, last page first: 3, 3, 3, 2, 2, 2.
  EXPECT_EQ(PagesToPrint(PrintJobChosenIn(printer, 1), 4), (std::vector<int>{3, 3, 3, 2, 2, 2}));

  printer.setPrintRange(QPrinter::CurrentPage);
  // With CurrentPage, the second argument of PrintJobChosenIn becomes the only page, so 4 gives
  // three copies of page 4.
  EXPECT_EQ(PagesToPrint(PrintJobChosenIn(printer, 4), 4), (std::vector<int>{4, 4, 4}));

  // Afterwards every page prints once, in order, so the reset also undid the copy count, collation
  // and page order.
  ResetPrintJobChoices(printer);
  EXPECT_EQ(PagesToPrint(PrintJobChosenIn(printer, 4), 4), (std::vector<int>{1, 2, 3, 4}));
}
