#pragma once

#include <QByteArray>

#include "core/ProjectData.h"

// The bytes of the project data file: little-endian and packed, the header and then every slot of
// the five tables.
namespace parvenzo {

inline constexpr qsizetype ProjectFileSize = 140'437;

QByteArray PackProject(const ProjectData& data);

/// `bytes` must hold at least `ProjectFileSize` bytes. Whatever they are, the result is safe to
/// use: an impossible value reads as 0 or as no date.
ProjectData UnpackProject(const QByteArray& bytes);

/// Nothing when there are too few bytes to tell.
std::optional<qint16> FileVersionOf(const QByteArray& bytes);

}  // namespace parvenzo
