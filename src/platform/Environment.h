#pragma once

#include <QDateTime>
#include <QLocale>

#include <optional>

#include "platform/Interface.h"

namespace parvenzo {

struct DisplayDepth {
  int Planes = 1;
  int BitsPerPixel = 0;
};

/// The clock, the regional settings, the display, the event loop and the shell.
class Environment : public Interface {
 public:
  virtual QDateTime Now() const = 0;
  virtual QLocale Locale() const = 0;

  /// Nothing when there is no display to ask.
  virtual std::optional<DisplayDepth> Display() const = 0;
  virtual bool IsAppThemed() const = 0;

  /// Repaints and lets timers tick. User input waits.
  virtual void Yield() = 0;

  /// Shows the hourglass until the matching `EndWait`; the calls nest.
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;

  /// Opens a document with its program; false when that could not be started.
  virtual bool OpenDocument(const QString& path) = 0;
};

}  // namespace parvenzo
