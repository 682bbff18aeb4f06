#pragma once

#include <sys/resource.h>

#include <QStringList>

namespace parvenzo {

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

/// Runs a program, expects it to succeed, and gives what it printed.
QString OutputOf(const QString& program, const QStringList& arguments);

/// The lines of each page of a PDF, with every run of spaces made one.
QList<QStringList> PdfPages(const QString& path);

/// While it lives, writes fail once a file reaches a kilobyte, as they would on a full disk.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();

 private:
  rlimit Previous{};
};

}  // namespace parvenzo
