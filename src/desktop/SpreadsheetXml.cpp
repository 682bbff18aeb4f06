/*
 * Converts between worksheets in memory and spreadsheet XML. Reading is one pass over the
 * elements: styles are gathered until the first worksheet starts, then rows, columns and cells
 * fill the latest sheet, with `Row` and `Column` tracking the position. Writing builds the sheets
 * first, because `CellXml` collects the styles they use; the style section is then made from that
 * list and placed before them.
 */
#include "desktop/SpreadsheetXml.h"

#include <QXmlStreamReader>

namespace parvenzo {
namespace {

constexpr char Schema[] = "urn:schemas-microsoft-com:office:spreadsheet";

// A column that has not been fitted is still wide enough for its numbers, with their separators.
constexpr double StandardColumnPoints = 72;
constexpr double PointsPerDigit = 8.5;

class Reader {
 public:
  explicit Reader(QIODevice& file) : Xml(&file) {}

  Result<QList<WorksheetData>> Read() {
    while (!Xml.atEnd()) {
      if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (Xml.name() == u"Worksheet") {
        Sheets.push_back({.Name = Attribute("Name")});
        Row = Column = 0;
      } else if (Sheets.isEmpty()) {
        ReadStyleElement();
      } else {
        ReadSheetElement(Sheets.last());
      }
    }
    // `atEnd` is also true after an error, so a broken file ends the loop and is reported here,
    // even if some sheets were read.
    if (Xml.hasError()) return Failure{Xml.errorString()};
    if (Sheets.isEmpty()) return Failure{"The file holds no worksheet."};
    return Sheets;
  }

 private:
  QString Attribute(const char* name) const {
    return Xml.attributes().value(QLatin1String(Schema), QLatin1String(name)).toString();
  }

  /// Rows, columns and cells follow each other unless they give their own index.
  int Advance(int& position) const {
    // A missing index reads as 0. After column 2, a cell without one goes to column 3; one with
    // index 5 goes to 5, and the next to 6.
    const int index = Attribute("Index").toInt();
    return position = index > 0 ? index : position + 1;
  }

  void ReadStyleElement() {
    const QStringView name = Xml.name();
    // The style's child elements that follow are filed under this ID.
    if (name == u"Style") StyleId = Attribute("ID");
    if (name == u"NumberFormat") Styles[StyleId].NumberFormat = Attribute("Format");
    if (name == u"Alignment") Styles[StyleId].HorizontalAlignment = Attribute("Horizontal");
    if (name == u"Border") Styles[StyleId].Borders << Attribute("Position");
  }

  void ReadSheetElement(WorksheetData& sheet) {
    const QStringView name = Xml.name();
    if (name == u"Column") {
      Advance(Column);
      if (Attribute("Hidden") == "1") sheet.HiddenColumns << Column;
    } else if (name == u"Row") {
      Advance(Row);
      // Cells count from the start of their row, not from where the columns or the last row ended.
      Column = 0;
      if (Attribute("Hidden") == "1") sheet.HiddenRows << Row;
    } else if (name == u"Cell") {
      sheet.Cells[Row][Advance(Column)] = {.Formula = Attribute("Formula"),
                                           .Style = Styles.value(Attribute("StyleID"))};
    } else if (name == u"Data") {
      // `Advance` has already moved to the enclosing cell, so the data joins its formula and
      // style.
      WorkbookCell& cell = sheet.Cells[Row][Column];
      cell.Type = Attribute("Type");
      cell.Data = Xml.readElementText();
    }
  }

  QXmlStreamReader Xml;
  QMap<QString, CellStyle> Styles;
  QString StyleId;
  QList<WorksheetData> Sheets;
  // Both positions count from 1; 0 means before the first.
  int Row = 0;
  int Column = 0;
};

/// Nothing for an empty value.
QString Attribute(const char* name, const QString& value) {
  return value.isEmpty() ? QString() : QString(R"( ss:%1="%2")").arg(name, value.toHtmlEscaped());
}

QString Attribute(const char* name, double value) {
  // A `bool` comes here too, and is written as 1 or 0; the reader looks for the 1.
  return Attribute(name, QString::number(value));
}

QString Element(const char* name, const QString& attributes, const QString& content = {}) {
  // One `arg` call fills all three places, so a %1 inside a cell's text is not taken for a
  // placeholder.
  return QString("<%1%2>%3</%1>").arg(name, attributes, content);
}

QString StyleXml(const CellStyle& style, qsizetype index) {
  QString borders;
  for (const QString& edge : style.Borders) {
    // Gnumeric keeps a border only when it has a colour, and takes this weight for a thin line.
    borders +=
        Element("Border", Attribute("Position", edge) + Attribute("LineStyle", "Continuous") +
                              Attribute("Weight", 2) + Attribute("Color", "#000000"));
  }
  return Element("Style", Attribute("ID", QString("s%1").arg(index)),
                 Element("Alignment", Attribute("Horizontal", style.HorizontalAlignment)) +
                     Element("Borders", {}, borders) +
                     Element("Font", Attribute("FontName", WorkbookFont) +
                                         Attribute("Size", WorkbookFontPoints)) +
                     Element("NumberFormat", Attribute("Format", style.NumberFormat)));
}

/// Adds the cell's style to `styles` if it is new.
QString CellXml(const WorkbookCell& cell, int column, QList<CellStyle>& styles) {
  // The position in `styles` is the style's number, so entries may be added but not moved.
  if (!styles.contains(cell.Style)) styles << cell.Style;
  const QString data = Element("Data", Attribute("Type", cell.Type), cell.Data.toHtmlEscaped());
  // A cell without a type gets no data element, but its style and formula are kept.
  return Element("Cell",
                 Attribute("Index", column) +
                     Attribute("StyleID", QString("s%1").arg(styles.indexOf(cell.Style))) +
                     Attribute("Formula", cell.Formula),
                 cell.Type.isEmpty() ? QString() : data);
}

QString SheetXml(const WorksheetData& sheet, QList<CellStyle>& styles) {
  QString rows;
  QMap<int, double> widths;
  for (const auto [row, cells] : sheet.Cells.asKeyValueRange()) {
    QString content;
    for (const auto [column, cell] : cells.asKeyValueRange()) {
      content += CellXml(cell, column, styles);
      // A number of 12 characters asks for 12 * 8.5 = 102 points; one of 8 asks for 68 and gets
      // the standard 72. Text does not widen a column here.
      const double needed = cell.Type == "Number" ? cell.Data.size() * PointsPerDigit : 0;
      widths[column] = qMax(widths.value(column, StandardColumnPoints), needed);
    }
    rows += Element("Row",
                    Attribute("Index", row) + Attribute("Hidden", sheet.HiddenRows.contains(row)),
                    content);
  }
  QString columns;
  // Fitted widths replace the estimates for the same columns.
  widths.insert(sheet.ColumnWidths);
  for (const auto [column, width] : widths.asKeyValueRange()) {
    columns += Element("Column", Attribute("Index", column) + Attribute("Width", width) +
                                     Attribute("Hidden", sheet.HiddenColumns.contains(column)));
  }
  return Element("Worksheet", Attribute("Name", sheet.Name), Element("Table", {}, columns + rows));
}

}  // namespace

Result<QList<WorksheetData>> ReadSpreadsheetXml(QIODevice& file) {
  return Reader(file).Read();
}

QByteArray WriteSpreadsheetXml(const QList<WorksheetData>& sheets) {
  QList<CellStyle> styles;
  QString sheetsXml;
  for (const WorksheetData& sheet : sheets) sheetsXml += SheetXml(sheet, styles);
  QString stylesXml;
  for (qsizetype index = 0; index < styles.size(); ++index) {
    stylesXml += StyleXml(styles[index], index);
  }
  // The schema is bound twice, because a default namespace does not cover attributes, and the
  // reader looks these up by namespace.
  const QString workbook = Element("Workbook", QString(R"( xmlns="%1" xmlns:ss="%1")").arg(Schema),
                                   Element("Styles", {}, stylesXml) + sheetsXml);
  return R"(<?xml version="1.0" encoding="UTF-8"?>)" + workbook.toUtf8();
}

}  // namespace parvenzo
