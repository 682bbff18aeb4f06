/*
 * Moves whole files, program output and PDF text in and out of the tests, and records a failed
 * open, write or run as a test failure. The functions that return a value still return after such
 * a failure, so the caller goes on with what was read.
 */
#include "support/Files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace parvenzo {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QString OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60'000) && process.exitCode() == 0)
      << qPrintable(program) << ": " << process.readAllStandardError().constData();
  return process.readAllStandardOutput();
}

QList<QStringList> PdfPages(const QString& path) {
  QList<QStringList> pages;
  const QString text = OutputOf("pdftotext", {"-layout", path, "-"});
  // pdftotext ends each page with a form feed, so the empty part after the last one is dropped.
  for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts)) {
    QStringList& lines = pages.emplaceBack();
    for (const QString& line : page.split(u'\n')) lines << line.simplified();
    lines.removeAll("");
  }
  return pages;
}

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &Previous);
  // The hard limit stays, as an unprivileged process could not raise it again in the destructor.
  // SIGXFSZ must be ignored, or a write past the limit ends the process.
  const rlimit small{1024, Previous.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &Previous);
}

}  // namespace parvenzo
