#pragma once

#include <QIODevice>
#include <QList>
#include <QMap>
#include <QSet>

#include "platform/Result.h"

// As much of a workbook as the export needs, and its form as an XML Spreadsheet 2003 file.
namespace parvenzo {

struct CellStyle {
  QString NumberFormat;
  QString HorizontalAlignment;
  /// The edges that have a line: "Top", "Bottom".
  QStringList Borders;

  bool operator==(const CellStyle&) const = default;
};

struct WorkbookCell {
  /// "Number" or "String"; empty for a blank cell.
  QString Type;
  QString Data;
  QString Formula;
  CellStyle Style;
};

/// By row, then by column; both count from 1.
using WorkbookCells = QMap<int, QMap<int, WorkbookCell>>;

struct WorksheetData {
  QString Name;
  WorkbookCells Cells;
  QSet<int> HiddenRows;
  QSet<int> HiddenColumns;
  /// In points.
  QMap<int, double> ColumnWidths;
};

inline constexpr QLatin1String WorkbookFont("Arial");
inline constexpr int WorkbookFontPoints = 10;

/// Fails unless the file is a workbook with at least one sheet.
Result<QList<WorksheetData>> ReadSpreadsheetXml(QIODevice& file);

QByteArray WriteSpreadsheetXml(const QList<WorksheetData>& sheets);

}  // namespace parvenzo
