/*
 * Turns a sheet into an XML workbook in memory, then hands the finished bytes over to replace the
 * file at the given path. Styles are gathered in a pass of their own over the cells, because they
 * are written ahead of the worksheet and the cells refer to them by name. The name is worked out
 * from a cell's look alone, so both passes arrive at the same one without sharing a table.
 */
#include "controls/SheetExport.h"

#include <QMap>
#include <QXmlStreamWriter>

#include "platform/ReplaceFile.h"

namespace parvenzo {
namespace {

// A column of the default width, 8 units, becomes 48 points wide.
constexpr double PointsPerWidthUnit = 6;

/// Cells that look alike get the same name.
QString StyleName(const SheetCell& cell) {
  // Each flag gives a 0 or a 1: a number with a top border that is not marked as right-aligned is
  // "s1010". Faint and solid borders share a name, so WriteStyles must not tell them apart.
  // Anything more that a style comes to depend on has to go into the name too.
  return QString("s%1%2%3%4")
      .arg(cell.Type == CellType::Number)
      .arg(cell.RightAligned)
      .arg(cell.Top != Border::None)
      .arg(cell.Bottom != Border::None);
}

/// XML cannot carry control characters, not even escaped.
QString Printable(QString text) {
  // Tabs and line breaks become spaces as well.
  std::ranges::replace_if(
      text, [](QChar c) { return c < u' ' || c.unicode() >= 0xFFFE; }, QChar(u' '));
  return text;
}

class WorkbookWriter {
 public:
  WorkbookWriter(const Sheet& sheet, QByteArray& bytes) : Cells(sheet), Xml(&bytes) {}

  void Write(const QString& sheetName) {
    // Declared both as the default and with a prefix: elements take the default namespace, but an
    // attribute without a prefix belongs to none.
    const QString schema = "urn:schemas-microsoft-com:office:spreadsheet";
    Xml.writeStartDocument();
    Open("Workbook", {{"xmlns", schema}, {"xmlns:ss", schema}});
    WriteStyles();
    Open("Worksheet", {{"ss:Name", sheetName}});
    Open("Table");
    for (int column = 1; column <= Cells.MaxCols(); ++column) {
      Leaf("Column", {{"ss:Width", QString::number(Cells.ColWidth(column) * PointsPerWidthUnit)},
                      {"ss:Hidden", QString::number(Cells.ColHidden(column))}});
    }
    for (int row = 1; row <= Cells.MaxRows(); ++row) {
      Open("Row", {{"ss:Hidden", QString::number(Cells.RowHidden(row))}});
      for (int column = 1; column <= Cells.MaxCols(); ++column) WriteCell(row, column);
      Xml.writeEndElement();
    }
    // This also closes the table, the worksheet and the workbook, which are still open here.
    Xml.writeEndDocument();
  }

 private:
  using Attributes = std::initializer_list<std::pair<const char*, QString>>;

  void Open(const char* element, Attributes attributes = {}) {
    Xml.writeStartElement(element);
    for (const auto& [name, value] : attributes) Xml.writeAttribute(name, value);
  }

  void Leaf(const char* element, Attributes attributes) {
    Open(element, attributes);
    Xml.writeEndElement();
  }

  void WriteStyles() {
    // Of cells with the same name, the last one stands for the style. The pointers lead into the
    // sheet, which stays unchanged meanwhile.
    QMap<QString, const SheetCell*> examples;
    for (int row = 1; row <= Cells.MaxRows(); ++row) {
      for (int column = 1; column <= Cells.MaxCols(); ++column) {
        examples.insert(StyleName(Cells.Cell(row, column)), &Cells.Cell(row, column));
      }
    }
    Open("Styles");
    for (const SheetCell* cell : examples) {
      Open("Style", {{"ss:ID", StyleName(*cell)}});
      if (cell->RightAligned) Leaf("Alignment", {{"ss:Horizontal", "Right"}});
      Open("Borders");
      if (cell->Top != Border::None) WriteBorder("Top");
      if (cell->Bottom != Border::None) WriteBorder("Bottom");
      Xml.writeEndElement();
      Leaf("Font", {{"ss:FontName", "Arial"}, {"ss:Size", "10"}});
      if (cell->Type == CellType::Number) Leaf("NumberFormat", {{"ss:Format", "#,##0"}});
      Xml.writeEndElement();
    }
    Xml.writeEndElement();
  }

  void WriteBorder(const QString& position) {
    // Some readers drop a border that has no colour.
    Leaf("Border", {{"ss:Position", position},
                    {"ss:LineStyle", "Continuous"},
                    {"ss:Weight", "1"},
                    {"ss:Color", "#000000"}});
  }

  void WriteCell(int row, int column) {
    const SheetCell& cell = Cells.Cell(row, column);
    Open("Cell", {{"ss:StyleID", StyleName(cell)}});
    // Attributes have to be written before the cell's content begins.
    if (cell.Calculation) Xml.writeAttribute("ss:Formula", "=" + cell.Calculation->Text());
    const bool number = cell.Type == CellType::Number;
    // A cell without text is still written, for its borders and so that the cells after it keep
    // their columns.
    if (number || !cell.Text.isEmpty()) {
      Open("Data", {{"ss:Type", number ? "Number" : "String"}});
      // Plain digits, since the separators come from the style's number format. Beside a formula,
      // this is its current result.
      Xml.writeCharacters(number ? QString::number(Cells.Value(row, column))
                                 : Printable(cell.Text));
      Xml.writeEndElement();
    }
    Xml.writeEndElement();
  }

  const Sheet& Cells;
  QXmlStreamWriter Xml;
};

}  // namespace

Status ExportToExcel(const Sheet& sheet, const QString& path, const QString& sheetName) {
  QByteArray bytes;
  WorkbookWriter(sheet, bytes).Write(sheetName);
  return ReplaceFile(path, bytes);
}

}  // namespace parvenzo
