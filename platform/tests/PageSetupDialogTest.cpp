// The page-setup dialog's fields read and written by the program, checked
// against what Qt itself hands to the printer when OK ends the dialog.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTimer>

#include "platform/PageSetupDialog.h"

using namespace qorvane;

namespace {

// Gives every layout in millimetres, whatever units it was built in, so failure messages can be
// compared by eye. A4 in landscape gives "297 x 210 mm, landscape, margins 5 10 15 20 mm".
std::string Describe(const QPageLayout& layout) {
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  const QSizeF size = layout.fullRect(QPageLayout::Millimeter).size();
  return QStringLiteral("%1 x %2 mm, %3, margins %4 %5 %6 %7 mm")
      .arg(size.width())
      .arg(size.height())
      .arg(layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait")
      .arg(margins.left())
      .arg(margins.top())
      .arg(margins.right())
      .arg(margins.bottom())
      .toStdString();
}

}  // namespace

TEST(PageSetupDialog, ShowsAndReadsWhatOkHandsToThePrinter) {
  // The cases cover a Letter page, landscape with four different margins, margins given in inches,
  // and a custom paper size.
  const QPageLayout cases[] = {
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7),
                  QPageLayout::Millimeter),
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 10, 15, 20), QPageLayout::Millimeter),
      QPageLayout(QPageSize(QPageSize::B5), QPageLayout::Portrait, QMarginsF(0.5, 0.25, 1, 0.75), QPageLayout::Inch),
      // A paper the dialog does not list, turned on its side.
      QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter), QPageLayout::Landscape, QMarginsF(6, 7, 8, 9),
                  QPageLayout::Millimeter),
  };
  for (const QPageLayout& wanted : cases) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QStringLiteral("/tmp/unused.pdf"));
    PageSetupDialog dialog(&printer, nullptr);
    dialog.ShowPageLayout(wanted);
    // The fields are read back before OK, so a mismatch here points at the dialog's own fields
    // rather than at what Qt applies later.
    const std::optional<QPageLayout> shown = dialog.ShownPageLayout();
    ASSERT_TRUE(shown) << Describe(wanted);
    EXPECT_TRUE(shown->isEquivalentTo(wanted)) << Describe(*shown) << " shown for " << Describe(wanted);

    // Queued so it runs inside the loop that exec starts and ends it as OK would.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // After OK, the printer's layout is the one Qt itself applied from the dialog, checked against
    // the same wanted layout.
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(wanted))
        << Describe(printer.pageLayout()) << " printed for " << Describe(wanted);
  }
}
