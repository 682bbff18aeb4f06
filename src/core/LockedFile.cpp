#include "core/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>

namespace parvenzo {
namespace {

using FileStatus = struct stat;

/// The folder that really holds the file, should `path` be a link.
QString FolderOf(const QString& path) {
  return QFileInfo(QFileInfo(path).canonicalFilePath()).path();
}

/// Makes a rename durable. Not every file system can, and the rename has happened either way.
void SyncFolder(const QString& folder) {
  const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

/// Keeps a shared file within its users' reach. Only the superuser may give a file away, so others
/// keep at least its group; where even that is refused the file simply becomes ours.
void KeepOwner(int from, int to) {
  FileStatus status;
  if (::fstat(from, &status) != 0 || ::fchown(to, status.st_uid, status.st_gid) == 0) return;
  std::ignore = ::fchown(to, static_cast<uid_t>(-1), status.st_gid);
}

}  // namespace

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

    FileStatus held;
    if (::fstat(handle, &held) != 0 || !S_ISREG(held.st_mode)) break;
    // The superuser may open anything, but the mark is meant for them too.
    if ((held.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Outcome::ReadOnly;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) break;

    FileStatus named;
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
  return QFileInfo(FolderOf(Path)).isWritable();
}

Status LockedFile::ReplaceAndClose(const QByteArray& bytes) {
  const auto unlock = qScopeGuard([this] { Close(); });

  QSaveFile replacement(Path);
  if (!replacement.open(QIODevice::WriteOnly)) return Failure{replacement.errorString()};
  KeepOwner(File.handle(), replacement.handle());

  // `commit` would flush and sync too, but pass over their failures.
  if (replacement.write(bytes) != bytes.size() || !replacement.flush()) {
    return Failure{replacement.errorString()};
  }
  if (::fsync(replacement.handle()) != 0) return Failure{qt_error_string(errno)};
  if (!replacement.commit()) return Failure{replacement.errorString()};
  SyncFolder(FolderOf(Path));
  return {};
}

}  // namespace parvenzo
