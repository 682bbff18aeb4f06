#pragma once

#include <QByteArray>

#include "platform/Result.h"

namespace parvenzo {

/// Writes `bytes` beside `path` and, once they are on the disk, moves them into its place. An
/// existing file passes on its permissions and its access list, and after a failure or a crash it
/// is still whole.
///
/// Every file that Parvenzo, the desktop or the host writes goes through here.
Status ReplaceFile(const QString& path, const QByteArray& bytes);

/// Says why, if `path` is a file that could be written to but that `ReplaceFile` cannot replace.
Status CheckReplaceable(const QString& path);

/// The folder that `ReplaceFile` writes into, which is another one when `path` is a link.
QString RealFolderOf(const QString& path);

}  // namespace parvenzo
