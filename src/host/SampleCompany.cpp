/*
 * Finds the sample company's file in the user's data folder, or writes it there from the bytes
 * built into the program. A file that exists is returned untouched, so changes made to it last.
 */
#include "host/SampleCompany.h"

#include <QDir>
#include <QResource>
#include <QStandardPaths>

#include "platform/ReplaceFile.h"

namespace tallymoor {

parvenzo::Result<QString> SampleCompanyPath() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    "/parvenzo");
  const QString path = folder.filePath("Alder Joinery.tmc");
  if (QFile::exists(path)) return path;

  folder.mkpath(".");
  const parvenzo::Status copied =
      parvenzo::ReplaceFile(path, QResource(":/tallymoor/sample.tmc").uncompressedData());
  if (!copied) return parvenzo::Failure{path + ": " + copied.Error().Reason};
  return path;
}

}  // namespace tallymoor
