#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <tuple>
#include <vector>

namespace parvenzo {
namespace {

constexpr char AccessListAttribute[] = "system.posix_acl_access";

/// The new file is first written under the old one's name with this many bytes added.
constexpr int TemporarySuffixLength = 7;

QFileInfo RealFile(const QString& path) {
  const QFileInfo file(path);
  return file.exists() ? QFileInfo(file.canonicalFilePath()) : file;
}

/// The stored access list with an entry that lets `owner` go on doing what the file's owner may.
QByteArray WithEntryFor(uid_t owner, const QByteArray& list) {
  using Entry = posix_acl_xattr_entry;
  constexpr qsizetype header = sizeof(posix_acl_xattr_header);
  std::vector<Entry> entries((list.size() - header) / sizeof(Entry));
  std::copy(list.begin() + header, list.end(), reinterpret_cast<char*>(entries.data()));

  // The owner's own entry always comes first, and those of named users follow it.
  const Entry added{qToLittleEndian<quint16>(ACL_USER), entries[0].e_perm, qToLittleEndian(owner)};
  std::erase_if(entries, [&](Entry e) { return e.e_tag == added.e_tag && e.e_id == added.e_id; });
  entries.insert(entries.begin() + 1, added);
  return list.first(header).append(reinterpret_cast<char*>(entries.data()),
                                   std::ssize(entries) * sizeof(Entry));
}

/// Keeps a shared file within its users' reach. Only the superuser may give a file away, so others
/// keep at least its group and its access list, on which they put the previous owner. Whatever is
/// refused of this, it is better to save than not to.
void KeepAccess(const QString& path, int handle) {
  const QByteArray name = QFile::encodeName(path);
  struct stat old {};
  if (::stat(name, &old) != 0) return;
  const bool ownerKept = ::fchown(handle, old.st_uid, old.st_gid) == 0;
  if (!ownerKept) std::ignore = ::fchown(handle, static_cast<uid_t>(-1), old.st_gid);

  QByteArray list(XATTR_SIZE_MAX, '\0');
  list.resize(qMax<ssize_t>(0, ::getxattr(name, AccessListAttribute, list.data(), list.size())));
  if (list.isEmpty()) {
    ::fremovexattr(handle, AccessListAttribute);  // The folder may have handed one down.
    return;
  }
  if (!ownerKept) list = WithEntryFor(old.st_uid, list);
  ::fsetxattr(handle, AccessListAttribute, list.constData(), list.size(), 0);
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
  if (const Status replaceable = CheckReplaceable(path); !replaceable) return replaceable;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{file.errorString()};
  KeepAccess(path, file.handle());

  // Qt gives no reason for a write that stops halfway, and `commit` passes over a failed sync.
  if (file.write(bytes) != bytes.size() || ::fsync(file.handle()) != 0) {
    return Failure{qt_error_string(errno)};
  }
  if (!file.commit()) return Failure{file.errorString()};
  SyncFolder(RealFolderOf(path));
  return {};
}

Status CheckReplaceable(const QString& path) {
  const QFileInfo file = RealFile(path);
  const QByteArray folderName = QFile::encodeName(file.path());
  const long longestName = ::pathconf(folderName, _PC_NAME_MAX) - TemporarySuffixLength;
  if (longestName > 0 && QFile::encodeName(file.fileName()).size() > longestName) {
    return Failure{QString("Its name is too long: it may have %1 bytes at most.").arg(longestName)};
  }

  const uid_t user = ::geteuid();
  struct stat folder {};
  if (::stat(folderName, &folder) == 0 && (folder.st_mode & S_ISVTX) && file.exists() &&
      user != 0 && user != folder.st_uid && user != file.ownerId()) {
    return Failure{
        "It belongs to another user, and its folder lets only a file's owner replace it."};
  }
  return {};
}

QString RealFolderOf(const QString& path) {
  return RealFile(path).path();
}

}  // namespace parvenzo
