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
  SavedPrinter.reset();
}

void PDF::BeginPDFPrint(const QString& fileName) {
  if (!PDFAvailable() || PDFMode()) return;
  Kit.SetDefaultFileName(PDFDriverHandle, fileName);
  Kit.SetFileNameOptions(PDFDriverHandle, PdfDriverKit::UseFileNameWithoutAsking);
  for (const Printer& printer : Printers.All()) {
    if (printer.DeviceName != PdfPrinterName) continue;
    SavedPrinter = Printers.Current();
    Printers.SetCurrent(printer);
    return;
  }
  EndPDFDriver();
}

void PDF::EndPDFPrint() {
  if (PDFMode() && Printers.All().contains(*SavedPrinter)) Printers.SetCurrent(*SavedPrinter);
  SavedPrinter.reset();
}

}  // namespace parvenzo
