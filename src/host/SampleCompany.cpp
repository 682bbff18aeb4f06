#include "host/SampleCompany.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace tallymoor {

parvenzo::Result<QString> SampleCompanyPath() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                    "/parvenzo");
  const QString path = folder.filePath("Alder Joinery.tmc");
  if (QFile::exists(path)) return path;

  QFile builtIn(":/tallymoor/sample.tmc");
  QSaveFile copy(path);
  folder.mkpath(".");
  if (builtIn.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly) &&
      copy.write(builtIn.readAll()) > 0 && copy.flush() && copy.commit()) {
    return path;
  }
  return parvenzo::Failure{path + ": " + copy.errorString()};
}

}  // namespace tallymoor
