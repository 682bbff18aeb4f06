#pragma once

#include "desktop/PdfPrinter.h"

namespace parvenzo {

/// The printers of CUPS, followed by our PDF printer.
class SystemPrinters : public PrinterList {
 public:
  explicit SystemPrinters(PdfPrinter& pdf) : Pdf(pdf) {}

  QList<Printer> All() override;
  /// Until one is chosen, the system's default printer, or else the first.
  Printer Current() override;
  std::optional<Printer> FindPdfPrinter() override { return PdfPrinter::Identity(); }
  std::optional<Printer> SetCurrent(const std::optional<Printer>& choice) override {
    return std::exchange(Chosen, choice);
  }
  Result<std::unique_ptr<PrintJob>> StartJob(const QString& title, int copies) override;

 private:
  PdfPrinter& Pdf;
  std::optional<Printer> Chosen;
};

}  // namespace parvenzo
