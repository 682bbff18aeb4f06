#pragma once

#include "platform/Dialogs.h"
#include "platform/PdfDriverKit.h"
#include "platform/PrinterList.h"

namespace parvenzo {

/// The printer that writes PDF files, and the kit that steers it.
class PdfPrinter : public PdfDriverKit {
 public:
  /// `dialogs` asks for the file when none has been set.
  explicit PdfPrinter(Dialogs& dialogs) : Questions(dialogs) {}

  static Printer Identity() { return {PdfPrinterName, "FILE:"}; }

  /// Uses up the file name that was set. Null when the user cancels the question for one.
  Result<std::unique_ptr<PrintJob>> StartJob(const QString& title);

  int DriverInit(const QString& printerName) override { return printerName == PdfPrinterName; }
  void SetResolution(int /*handle*/, int dotsPerInch) override { Resolution = dotsPerInch; }
  void SetDefaultConfig(int handle) override;
  void SetDefaultFileName(int /*handle*/, const QString& path) override { FileName = path; }
  void SetFileNameOptions(int /*handle*/, int options) override { Options = options; }
  void DriverEnd(int handle) override { SetDefaultConfig(handle); }

 private:
  std::optional<QString> AskFileName(const QString& title);

  Dialogs& Questions;
  int Resolution = 600;
  QString FileName;
  int Options = 0;
};

}  // namespace parvenzo
