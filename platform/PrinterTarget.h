#pragma once
#include <functional>
#include <memory>

#include <QPrinter>

namespace qorvane {

// Makes the printer that serves the whole run; called once, at the first
// print or page setup. The program prints on the default printer; tests
// print into a PDF file.
using PrinterTarget = std::function<std::unique_ptr<QPrinter>()>;

// The system's default printer. With no printer installed Qt hands back a PDF
// printer without a file name, which the printing code refuses until the
// user chooses a file in the print dialog.
std::unique_ptr<QPrinter> DefaultPrinter();

}  // namespace qorvane
