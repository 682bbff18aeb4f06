#pragma once

#include <QList>

#include <memory>
#include <optional>

#include "platform/Interface.h"
#include "platform/Result.h"

class QPagedPaintDevice;

namespace parvenzo {

struct Printer {
  QString DeviceName;
  QString Port;

  bool operator==(const Printer&) const = default;
};

/// One document on its way to a printer.
class PrintJob : public Interface {
 public:
  /// The pages to paint on. Their origin is the corner of the printable area.
  virtual QPagedPaintDevice& Device() = 0;

  /// To be called after the painter has ended; says whether the document arrived.
  virtual Status Finish() = 0;
};

/// The system's printers. `All`, `Current` and a job for paper may wait for the print server, so
/// they are only for a user who has asked to print.
class PrinterList : public Interface {
 public:
  virtual QList<Printer> All() = 0;
  virtual Printer Current() = 0;

  /// The printer that writes PDF files, if it is installed.
  virtual std::optional<Printer> FindPdfPrinter() = 0;

  /// Gives the choice that it replaces. No choice stands for the system's default printer.
  virtual std::optional<Printer> SetCurrent(const std::optional<Printer>& choice) = 0;

  /// Starts a job on the current printer. Null when the user cancelled a question of its driver.
  virtual Result<std::unique_ptr<PrintJob>> StartJob(const QString& title, int copies) = 0;
};

}  // namespace parvenzo
