#include "desktop/SystemPrinters.h"

#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/ReplaceFile.h"

namespace parvenzo {
namespace {

constexpr double LeastRightMarginPoints = 18;

Printer CupsPrinter(const QString& name) {
  return {name, "CUPS"};
}

/// Qt hands a job to CUPS and drops the answer. The library that Qt has loaded still remembers it.
Status LastCupsStatus() {
  constexpr int firstErrorStatus = 0x0400;  // Everything below is a kind of success.
  QLibrary cups("cups", 2);
  const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
  const auto reason = reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
  if (!status || !reason || status() < firstErrorStatus) return {};
  return Failure{reason(), status()};
}

/// Qt spools a job to the temporary folder, and would submit whatever part of it fitted there.
Status CheckSpoolRoom() {
  constexpr qsizetype moreThanAnyReport = 1 << 20;
  const QTemporaryDir folder;
  if (!folder.isValid()) return Failure{folder.errorString()};
  return ReplaceFile(folder.filePath("room"), QByteArray(moreThanAnyReport, ' '));
}

class CupsJob : public PrintJob {
 public:
  CupsJob(const QPrinterInfo& info, const QString& title, int copies)
      : Output(info, QPrinter::HighResolution) {
    Output.setDocName(title);
    Output.setCopyCount(copies);
    Output.setCollateCopies(true);
    Output.setPageOrientation(QPageLayout::Portrait);
    // A printer that claims to reach the paper's edge would get the last digits right on it.
    QMarginsF margins = Output.pageLayout().margins(QPageLayout::Point);
    margins.setRight(qMax(margins.right(), LeastRightMarginPoints));
    Output.setPageMargins(margins, QPageLayout::Point);
  }

  QPagedPaintDevice& Device() override { return Output; }

  Status Finish() override {
    if (Output.printerState() == QPrinter::Error) return Failure{"The printer reported an error."};
    return LastCupsStatus();
  }

 private:
  QPrinter Output;
};

}  // namespace

QList<Printer> SystemPrinters::All() {
  QList<Printer> printers;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) printers << CupsPrinter(name);
  return printers << PdfPrinter::Identity();
}

Printer SystemPrinters::Current() {
  if (Chosen) return *Chosen;
  const QString name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? All().first() : CupsPrinter(name);
}

Result<std::unique_ptr<PrintJob>> SystemPrinters::StartJob(const QString& title, int copies) {
  const Printer printer = Current();
  // Copies of a file would only repeat its pages.
  if (printer == PdfPrinter::Identity()) return Pdf.StartJob(title);

  const QPrinterInfo info = QPrinterInfo::printerInfo(printer.DeviceName);
  if (info.isNull()) return Failure{"The printer " + printer.DeviceName + " is not available."};
  if (const Status room = CheckSpoolRoom(); !room) return room.Error();
  return std::make_unique<CupsJob>(info, title, copies);
}

}  // namespace parvenzo
