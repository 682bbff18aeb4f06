/*
 * Turns a print job into a PDF file, under a name set beforehand or asked from the user.
 * `StartJob` settles the name and gives out a job whose pages collect in memory; only `Finish`
 * writes them to the file.
 */
#include "desktop/PdfPrinter.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>

#include "platform/ReplaceFile.h"

namespace parvenzo {
namespace {

constexpr double MarginPoints = 18;

QPageSize RegionalPaper() {
  const QLocale locale = QLocale::system();
  // Canada measures in metric units but prints on Letter, so the measurement system alone does not
  // decide.
  const bool letter = locale.language() == QLocale::C || locale.territory() == QLocale::Canada ||
                      locale.measurementSystem() == QLocale::ImperialUSSystem;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

/// Touches the file only once the document is complete.
class PdfJob : public PrintJob {
 public:
  PdfJob(QString path, const QString& title, int resolution) : Path(std::move(path)) {
    Document.open(QIODevice::WriteOnly);
    Writer.setTitle(title);
    Writer.setCreator("Parvenzo");
    Writer.setResolution(resolution);
    Writer.setPageLayout({RegionalPaper(), QPageLayout::Portrait, QMarginsF() + MarginPoints});
  }

  QPagedPaintDevice& Device() override { return Writer; }
  // Painting must have ended by now, because the PDF's closing part is written at that point.
  Status Finish() override { return ReplaceFile(Path, Document.data()); }

 private:
  const QString Path;
  QBuffer Document;
  // Declared after `Document`, so that it is destroyed before the buffer it writes to.
  QPdfWriter Writer{&Document};
};

}  // namespace

void PdfPrinter::SetDefaultConfig(int /*handle*/) {
  FileName.clear();
  Options = 0;
}

std::optional<QString> PdfPrinter::AskFileName(const QString& title) {
  SaveRequest request{"Print to PDF", title + ".pdf", "PDF File Format", "pdf"};
  while (const auto path = Questions.AskSaveFileName(request)) {
    // Any other file might be the company's own.
    if (path->endsWith(".pdf", Qt::CaseInsensitive)) return path;
    Questions.Show({"The file's name must end in .pdf.", request.Title, MessageIcon::Exclamation});
    request.FileName = *path;
  }
  return std::nullopt;
}

Result<std::unique_ptr<PrintJob>> PdfPrinter::StartJob(const QString& title) {
  // Taken out even if the options make it unused, so that a name serves one job at most.
  std::optional<QString> path = std::exchange(FileName, {});
  if (path->isEmpty() || Options != UseFileNameWithoutAsking) {
    path = AskFileName(title);
  }
  if (!path) return nullptr;
  return std::make_unique<PdfJob>(*path, title, Resolution);
}

}  // namespace parvenzo
