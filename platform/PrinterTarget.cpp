#include "platform/PrinterTarget.h"

#include <QPrinter>

namespace qorvane {

std::unique_ptr<QPrinter> DefaultPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The job's name in the print queue, and the name the print dialog offers
  // for a PDF file ("Qorvane.pdf" rather than "print.pdf").
  printer->setDocName(QStringLiteral("Qorvane"));
  return printer;
}

}  // namespace qorvane
