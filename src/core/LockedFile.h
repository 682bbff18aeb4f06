#pragma once

#include <QFile>

#include "platform/Result.h"

namespace parvenzo {

/// A file held under the operating system's exclusive lock, which ends with this object or with
/// the process.
class LockedFile {
 public:
  enum class Outcome { Locked, ReadOnly, Unavailable };

  /// Opens `path` for reading and writing, creating it when it does not exist. Never waits.
  Outcome Open(const QString& path);
  bool IsOpen() const { return File.isOpen(); }
  void Close() { File.close(); }

  /// The file's first bytes, at most `size` of them.
  Result<QByteArray> Read(qint64 size);

  /// Whether the folder allows `ReplaceAndClose` to write the new file.
  bool CanBeReplaced() const;

  /// Replaces the file, as `ReplaceFile` does, before it gives up the lock.
  Status ReplaceAndClose(const QByteArray& bytes);

 private:
  QString Path;
  QFile File;
};

}  // namespace parvenzo
