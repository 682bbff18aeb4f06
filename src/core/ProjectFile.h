#pragma once

#include "core/LockedFile.h"
#include "core/ProjectData.h"

namespace parvenzo {

/// The project data file beside the company file. It stays locked from the load to the save.
class ProjectFile {
 public:
  /// Locks the file and reads it into `data`; an empty or missing file begins a new project.
  /// A file that is refused is closed again untouched, and the failure says why.
  Status LoadProjectFile(const QString& companyFilePath, ProjectData& data);

  bool ProjectFileOpen() const { return File.IsOpen(); }

  /// Writes the whole project and releases the file. After a failure the previous file is whole.
  Status SaveAndClose(const ProjectData& data);

 private:
  Status Open();
  Status Read(const QString& companyFilePath, ProjectData& data);

  QString ProjectFilePath;
  LockedFile File;
};

}  // namespace parvenzo
