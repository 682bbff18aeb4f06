/*
 * Sends a print to the PDF printer by swapping the current printer and later restoring it.
 * `InitPDFDriver` must have gained a handle first, and `BeginPDFPrint` does nothing without one.
 */
#include "core/PDF.h"

namespace parvenzo {

void PDF::InitPDFDriver() {
  PDFDriverHandle = Kit.DriverInit(PdfPrinterName);
  if (!PDFAvailable()) return;
  Kit.SetResolution(PDFDriverHandle, 1200);
  Kit.SetDefaultConfig(PDFDriverHandle);
}

void PDF::EndPDFDriver() {
  if (PDFAvailable()) Kit.DriverEnd(std::exchange(PDFDriverHandle, 0));
  Redirected = false;
}

void PDF::BeginPDFPrint(const QString& fileName) {
  // A second begin while redirected would save the PDF printer as the one to restore.
  if (!PDFAvailable() || PDFMode()) return;
  Kit.SetDefaultFileName(PDFDriverHandle, fileName);
  Kit.SetFileNameOptions(PDFDriverHandle, PdfDriverKit::UseFileNameWithoutAsking);
  if (const auto printer = Printers.FindPdfPrinter()) {
    SavedPrinter = Printers.SetCurrent(printer);
    Redirected = true;
  } else {
    EndPDFDriver();
  }
}

void PDF::EndPDFPrint() {
  if (std::exchange(Redirected, false)) Printers.SetCurrent(SavedPrinter);
}

}  // namespace parvenzo
