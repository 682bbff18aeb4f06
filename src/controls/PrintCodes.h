#pragma once

#include <QList>
#include <QString>

// The codes of a page header or footer:
//   /fn"Arial"  font    /fb1  bold    /fz"9"  size in points
//   /l /c /r    what follows goes to the left, centre or right of the line
//   /n          new line    /p  the page number    //  a slash
// Everything else is printed as it stands.
namespace parvenzo {

struct PrintRun {
  Qt::AlignmentFlag Place = Qt::AlignLeft;
  QString FontName;
  bool Bold = false;
  double Points = 9;
  QString Text;
};

using PrintLine = QList<PrintRun>;

QList<PrintLine> ParsePrintCodes(const QString& codes, int page);

/// The codes that print `text` as it is.
QString EscapePrintCodes(QString text);

}  // namespace parvenzo
