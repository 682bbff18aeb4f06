/*
 * Loads the project data file that belongs to a company file and writes it back under the same
 * lock. `LoadProjectFile` derives the path, `Open` refuses a file that could not be saved later
 * and takes the lock, and `Read` checks the bytes before the caller's data changes. `SaveAndClose`
 * relies on the path and the lock that a successful load leaves behind.
 */
#include "core/ProjectFile.h"

#include <QFileInfo>

#include "core/ProjectLayout.h"
#include "platform/ReplaceFile.h"

namespace parvenzo {
namespace {

using CompanyFileName = decltype(ProjectHeader::CompanyFileName);

// The last three characters go, whatever they are: `Acme.abc` becomes `Acme.pvz`.
QString WithProjectExtension(QString path) {
  path.chop(3);
  return path + "pvz";
}

CompanyFileName NameOf(const QString& companyFilePath) {
  return TrimSpaces(QFileInfo(companyFilePath).fileName());
}

/// Letter case and the extension's last character may differ.
bool BelongsTo(const ProjectHeader& project, const QString& companyFilePath) {
  // `Acme.abc` and `ACME.ABD` both give the key `ACME.AB`.
  const auto key = [](const CompanyFileName& name) {
    QString text = name.StoredText();
    text.chop(1);
    return text.toUpper();
  };
  const CompanyFileName current = NameOf(companyFilePath);
  return QFileInfo::exists(companyFilePath) && !current.IsBlank() &&
         key(current) == key(project.CompanyFileName);
}

Failure Damaged(const QString& path) {
  return {"The Parvenzo file " + path +
          " is damaged and cannot be loaded. Restore it from a backup, or remove it to start a "
          "new projection."};
}

}  // namespace

Status ProjectFile::LoadProjectFile(const QString& companyFilePath, ProjectData& data) {
  ProjectFilePath = WithProjectExtension(companyFilePath);
  Status status = Open();
  if (status) status = Read(companyFilePath, data);
  // If a refused file stayed open, `ProjectFileOpen` would report a loaded project and the lock
  // would keep others out.
  if (!status) File.Close();
  return status;
}

Status ProjectFile::Open() {
  // Better to refuse now than to take a morning's typing that can never be saved.
  if (const Status replaceable = CheckReplaceable(ProjectFilePath); !replaceable) {
    return Failure{"This company's Parvenzo file in " + RealFolderOf(ProjectFilePath) +
                   " cannot be used, because it could not be saved. " + replaceable.Error().Reason};
  }
  const LockedFile::Outcome outcome = File.Open(ProjectFilePath);
  if (outcome == LockedFile::Outcome::Unavailable) {
    return Failure{"The Parvenzo is in use by another user of the company file."};
  }
  // A file without read permission also fails to open, which `LockedFile` reports as `ReadOnly`,
  // so this test has to come first.
  if (const QFileInfo file(ProjectFilePath); file.exists() && !file.isReadable()) {
    return Damaged(ProjectFilePath);
  }
  if (outcome == LockedFile::Outcome::ReadOnly || !File.CanBeReplaced()) {
    return Failure{"The Parvenzo file " + ProjectFilePath +
                   " is a Read-only file. To use the Parvenzo, deselect Read-only in the Windows "
                   "properties for the file."};
  }
  return {};
}

Status ProjectFile::Read(const QString& companyFilePath, ProjectData& data) {
  const Result<QByteArray> bytes = File.Read(ProjectFileSize);
  if (!bytes) return Damaged(ProjectFilePath);
  // Opening creates a missing file, so a new project arrives here as zero bytes. Only the header
  // is set; the tables stay as the caller passed them.
  if (bytes->isEmpty()) {
    data.Project = {.FileVersion = CurrentFileVersion,
                    .CompanyFileName = NameOf(companyFilePath),
                    .LastPage = 1};
    return {};
  }
  // Judged before the size, since another version may have another length. Under two bytes there
  // is no version, and the size test decides.
  if (const auto version = FileVersionOf(*bytes); version && *version != CurrentFileVersion) {
    return Failure{
        "This Parvenzo file was created with a newer version of Parvenzo and cannot be loaded."};
  }
  if (bytes->size() < ProjectFileSize) return Damaged(ProjectFilePath);

  // Unpacked into a local, so that a name mismatch leaves `data` as it was.
  ProjectData stored = UnpackProject(*bytes);
  if (!BelongsTo(stored.Project, companyFilePath)) {
    return Failure{
        "Tallymoor cannot load the Parvenzo data because the file was renamed and it is no longer "
        "compatible with this Tallymoor company file. Rename the Parvenzo file to its original "
        "name, " +
        WithProjectExtension(stored.Project.CompanyFileName.Text()) + "."};
  }
  data = std::move(stored);
  return {};
}

Status ProjectFile::SaveAndClose(const ProjectData& data) {
  // The lock is given up on failure too, so another save needs a new load.
  const Status saved = File.ReplaceAndClose(PackProject(data));
  if (saved) return {};
  return Failure{"The Parvenzo file " + ProjectFilePath +
                 " could not be saved. It still holds the previous projection.\n\n" +
                 saved.Error().Reason};
}

}  // namespace parvenzo
