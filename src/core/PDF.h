#pragma once

#include "platform/PdfDriverKit.h"
#include "platform/PrinterList.h"

namespace parvenzo {

/// Turns one print into a PDF file by making the PDF printer the current one for its duration.
class PDF {
 public:
  PDF(PdfDriverKit& kit, PrinterList& printers) : Kit(kit), Printers(printers) {}

  void InitPDFDriver();
  /// For good: saving as PDF fails for the rest of the run.
  void EndPDFDriver();

  /// Points the next print at `fileName`. When `PDFMode` is false afterwards, the PDF printer could
  /// not be found and the driver has been ended.
  void BeginPDFPrint(const QString& fileName);
  /// Makes the earlier printer current again.
  void EndPDFPrint();

  bool PDFAvailable() const { return PDFDriverHandle != 0; }
  /// The PDF printer is the current printer and has its file name.
  bool PDFMode() const { return Redirected; }

 private:
  PdfDriverKit& Kit;
  PrinterList& Printers;
  int PDFDriverHandle = 0;
  bool Redirected = false;
  /// None while the user has not chosen one.
  std::optional<Printer> SavedPrinter;
};

}  // namespace parvenzo
