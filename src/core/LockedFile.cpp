#include "core/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>

#include "platform/ReplaceFile.h"

namespace parvenzo {

LockedFile::Outcome LockedFile::Open(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  File.close();
  Path = path;

  // Saving replaces the file, so the lock we gain may be on one that has just lost its name.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int handle = ::open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (handle < 0) {
      const bool denied = errno == EACCES || errno == EROFS || errno == EPERM;
      return denied ? Outcome::ReadOnly : Outcome::Unavailable;
    }
    auto closeHandle = qScopeGuard([handle] { ::close(handle); });

    struct stat held {};
    if (::fstat(handle, &held) != 0 || !S_ISREG(held.st_mode)) break;
    // The superuser may open anything, but the mark is meant for them too.
    if ((held.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Outcome::ReadOnly;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) break;

    struct stat named {};
    if (::stat(name, &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
      continue;
    }
    if (!File.open(handle, QIODevice::ReadWrite, QFile::AutoCloseHandle)) break;
    closeHandle.dismiss();
    return Outcome::Locked;
  }
  return Outcome::Unavailable;
}

Result<QByteArray> LockedFile::Read(qint64 size) {
  const QByteArray bytes = File.read(size);
  if (File.error() != QFile::NoError) return Failure{File.errorString()};
  return bytes;
}

bool LockedFile::CanBeReplaced() const {
  return QFileInfo(RealFolderOf(Path)).isWritable();
}

Status LockedFile::ReplaceAndClose(const QByteArray& bytes) {
  const Status replaced = ReplaceFile(Path, bytes);
  Close();
  return replaced;
}

}  // namespace parvenzo
