#include "desktop/PdfPrinter.h"

#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

namespace parvenzo {
namespace {

constexpr double MarginPoints = 18;

QPageSize RegionalPaper() {
  const QLocale locale = QLocale::system();
  const bool letter = locale.language() == QLocale::C || locale.territory() == QLocale::Canada ||
                      locale.measurementSystem() == QLocale::ImperialUSSystem;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

/// Writes beside the file, and replaces it only when the new one is complete.
class PdfJob : public PrintJob {
 public:
  PdfJob(const QString& path, const QString& title, int resolution) : File(path), Writer(&File) {
    Writer.setTitle(title);
    Writer.setCreator("Parvenzo");
    Writer.setResolution(resolution);
    Writer.setPageLayout({RegionalPaper(), QPageLayout::Portrait, QMarginsF() + MarginPoints});
  }

  Status Open() { return Outcome(File.open(QIODevice::WriteOnly)); }
  QPagedPaintDevice& Device() override { return Writer; }
  Status Finish() override {
    return Outcome(File.error() == QSaveFile::NoError && File.flush() && File.commit());
  }

 private:
  Status Outcome(bool succeeded) const {
    return succeeded ? Status() : Failure{File.errorString()};
  }

  QSaveFile File;
  QPdfWriter Writer;
};

}  // namespace

void PdfPrinter::SetDefaultConfig(int /*handle*/) {
  FileName.clear();
  Options = 0;
}

Result<std::unique_ptr<PrintJob>> PdfPrinter::StartJob(const QString& title) {
  std::optional<QString> path = std::exchange(FileName, {});
  if (path->isEmpty() || Options != UseFileNameWithoutAsking) {
    path = Questions.AskSaveFileName({"Print to PDF", title + ".pdf", "PDF File Format", "pdf"});
  }
  if (!path) return nullptr;

  auto job = std::make_unique<PdfJob>(*path, title, Resolution);
  if (const Status opened = job->Open(); !opened) return opened.Error();
  return job;
}

}  // namespace parvenzo
