#pragma once

#include <QString>

#include "platform/Interface.h"

namespace parvenzo {

inline constexpr QLatin1String PdfPrinterName("KVL PDF Driver v400");

/// Steers the printer that writes PDF files.
class PdfDriverKit : public Interface {
 public:
  /// For `SetFileNameOptions`: write to the file name that was set, without asking the user.
  static constexpr int UseFileNameWithoutAsking = 3;

  /// A handle for the calls below, or 0 when that printer cannot be steered.
  virtual int DriverInit(const QString& printerName) = 0;

  virtual void SetResolution(int handle, int dotsPerInch) = 0;
  virtual void SetDefaultConfig(int handle) = 0;

  /// Where the next print goes. A file of that name is replaced only by a complete new one.
  virtual void SetDefaultFileName(int handle, const QString& path) = 0;
  virtual void SetFileNameOptions(int handle, int options) = 0;

  virtual void DriverEnd(int handle) = 0;
};

}  // namespace parvenzo
