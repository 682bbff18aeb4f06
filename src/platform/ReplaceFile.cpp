#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <tuple>

namespace parvenzo {
namespace {

/// Keeps a shared file within its users' reach. Only the superuser may give a file away, so others
/// keep at least its group; where even that is refused the file simply becomes ours.
void KeepOwner(const QString& path, int handle) {
  struct stat old {};
  if (::stat(QFile::encodeName(path), &old) != 0) return;
  if (::fchown(handle, old.st_uid, old.st_gid) == 0) return;
  std::ignore = ::fchown(handle, static_cast<uid_t>(-1), old.st_gid);
}

/// Makes a rename durable. Not every file system can, and the rename has happened either way.
void SyncFolder(const QString& folder) {
  const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

Status ReplaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{file.errorString()};
  KeepOwner(path, file.handle());

  // Qt gives no reason for a write that stops halfway, and `commit` passes over a failed sync.
  if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0) {
    return Failure{qt_error_string(errno)};
  }
  if (!file.commit()) return Failure{file.errorString()};
  SyncFolder(RealFolderOf(path));
  return {};
}

QString RealFolderOf(const QString& path) {
  return QFileInfo(QFileInfo(path).canonicalFilePath()).path();
}

}  // namespace parvenzo
