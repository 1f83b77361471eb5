#include "app/ui/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <stdexcept>

#include "platform/PageSetupDialog.h"
#include "platform/PrintPreview.h"

namespace qorvane {

namespace {

// The screen font of the result area measured in points, so that the paper
// shows it at the size the user reads on screen (96 pixels to the inch).
QFont PaperFont(QFont font) {
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

// The report laid out for the page rectangle itself: QTextDocument::print and
// QPlainTextEdit::print would add a margin of their own to the paper's.
std::unique_ptr<QTextDocument> ReportDocument(const QStringList& lines, const QFont& font, QPrinter& printer) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&printer);
  document->setDefaultFont(PaperFont(font));
  document->setDocumentMargin(0);  // the root frame's margin, which survives setPlainText
  document->setPlainText(lines.join(QLatin1Char('\n')));
  document->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
  return document;
}

// Runs `body`, swallowing whatever it throws: the page-setup command ignores
// its failures, and no exception may cross a Qt frame.
template <class Body>
void Quietly(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

QString Millimetres(double value) { return QString::number(value, 'f', 1); }

// What the user reads when the printer will not take the page settings.
std::string RefusedLayoutMessage(const QPrinter& printer, const QPageLayout& layout) {
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  const QString printerName = printer.printerName().isEmpty() ? QString() : QStringLiteral(" %1").arg(printer.printerName());
  return QStringLiteral("打印失败：打印机%1不接受这样的页面设置（纸张 %2，%3，页边距 左 %4 上 %5 右 %6 下 %7 毫米）。"
                        "请在“打印设置...”中改选纸张、方向或页边距。")
      .arg(printerName, layout.pageSize().name(),
           layout.orientation() == QPageLayout::Landscape ? QStringLiteral("横向") : QStringLiteral("纵向"),
           Millimetres(margins.left()), Millimetres(margins.top()), Millimetres(margins.right()),
           Millimetres(margins.bottom()))
      .toStdString();
}

}  // namespace

QPageLayout DefaultReportPageLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7),
                     QPageLayout::Millimeter);
}

int ReportPageCount(const QStringList& lines, const QFont& font, QPrinter& printer) {
  return std::max(1, ReportDocument(lines, font, printer)->pageCount());
}

void PrintLines(const QStringList& lines, const QFont& font, QPrinter& printer, const PrintJob& job) {
  const std::unique_ptr<QTextDocument> document = ReportDocument(lines, font, printer);
  const std::vector<int> sheets = PagesToPrint(job, std::max(1, document->pageCount()));
  if (sheets.empty()) return;  // a range beyond the last page: nothing to print

  QPainter painter;
  if (!painter.begin(&printer)) {
    throw std::runtime_error(printer.outputFormat() == QPrinter::PdfFormat
                                 ? "打印失败：无法写入文件 " + printer.outputFileName().toStdString()
                                 : "打印失败：无法启动打印机 " + printer.printerName().toStdString());
  }
  const QSizeF page = document->pageSize();
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    if (sheet > 0) printer.newPage();
    painter.save();
    const QRectF view(0, (sheets[sheet] - 1) * page.height(), page.width(), page.height());
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
}

ReportPrinting::ReportPrinting(PrinterTarget target)
    : target_(std::move(target)), layout_(DefaultReportPageLayout()) {}

ReportPrinting::~ReportPrinting() = default;

QPrinter& ReportPrinting::Printer() {
  if (!printer_) {
    std::unique_ptr<QPrinter> made = target_ ? target_() : DefaultPrinter();
    if (!made) throw std::runtime_error("打印失败：没有可用的打印机。");
    made->setPageLayout(layout_);  // a refusal is reported by the print that needs the layout
    printer_ = std::move(made);
  }
  return *printer_;
}

void ReportPrinting::Print(const QStringList& lines, const QFont& font) {
  QPrinter& printer = Printer();
  // With no printer installed Qt quietly turns the printer into a PDF writer
  // without a file, and nothing would ever come out.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    throw std::runtime_error(
        "打印失败：系统中没有安装打印机。可以打印到 PDF 文件：打开“打印设置...”，按“打印”，"
        "在打印机一栏选择打印到文件（PDF），填好文件名后打印；此后“打印结果”在本次运行中都写入这个文件。");
  }
  // A printer that will not take the settings would otherwise print on its
  // own defaults without a word.
  if (!printer.pageLayout().isEquivalentTo(layout_) && !printer.setPageLayout(layout_)) {
    throw std::runtime_error(RefusedLayoutMessage(printer, layout_));
  }
  ResetPrintJobChoices(printer);
  PrintLines(lines, font, printer);
}

QString ReportPrinting::OutputFileName() const {
  if (!printer_ || printer_->outputFormat() != QPrinter::PdfFormat) return {};
  return printer_->outputFileName();
}

void ReportPrinting::PageSetup(const QStringList& lines, const QFont& font, QWidget* parent) {
  Quietly([&] {
    QPrinter& printer = Printer();
    printer.setPageLayout(layout_);  // refused: the dialog shows what the printer has
    PageSetupDialog dialog(&printer, parent);
    // Qt hands what the dialog shows to the printer only on OK; a preview or
    // print from inside the dialog takes it over first.
    const auto takeShown = [&] {
      if (const std::optional<QPageLayout> shown = dialog.ShownPageLayout()) printer.setPageLayout(*shown);
      ResetPrintJobChoices(printer);
    };
    // The preview and the print dialog can change the page too (their own
    // page setup, orientation buttons, printer properties): the dialog shows
    // the outcome, which OK then keeps.
    const auto showPrinters = [&] { dialog.ShowPageLayout(printer.pageLayout()); };

    if (QPushButton* preview = dialog.AddActionButton(QStringLiteral("预览"), QStringLiteral("previewButton"))) {
      QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        Quietly([&] {
          takeShown();
          PrintPreview previewDialog(&printer, &dialog);
          QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog, [&](QPrinter* target) {
            Quietly([&] { PrintLines(lines, font, *target, PrintJobChosenIn(*target, previewDialog.CurrentPage())); });
          });
          previewDialog.exec();
          showPrinters();
        });
      });
    }
    if (QPushButton* print = dialog.AddActionButton(QStringLiteral("打印"), QStringLiteral("printButton"))) {
      QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
        Quietly([&] {
          takeShown();
          QPrintDialog printDialog(&printer, &dialog);
          printDialog.setMinMax(1, ReportPageCount(lines, font, printer));
          // No "current page" here: the page-setup dialog shows no page.
          if (printDialog.exec() == QDialog::Accepted) PrintLines(lines, font, printer, PrintJobChosenIn(printer, 1));
          showPrinters();
        });
      });
    }

    if (dialog.exec() == QDialog::Accepted) {
      // A printer that refused what the dialog showed keeps its own layout;
      // the next print then asks again and reports the refusal.
      const std::optional<QPageLayout> shown = dialog.ShownPageLayout();
      layout_ = shown && !printer.pageLayout().isEquivalentTo(*shown) ? *shown : printer.pageLayout();
    } else {
      printer.setPageLayout(layout_);
    }
  });
}

}  // namespace qorvane
