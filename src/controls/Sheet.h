#pragma once

#include <QHash>

#include <vector>

#include "controls/Formula.h"

namespace parvenzo {

enum class CellType { Text, Number };
enum class Border { None, Faint, Solid };

struct SheetCell {
  /// A number is shown whole, right-aligned and with thousands separators.
  CellType Type = CellType::Text;
  QString Text;
  bool RightAligned = false;
  /// What a number cell holds unless it has a formula.
  qint64 Constant = 0;
  std::optional<Formula> Calculation;
  Border Top = Border::None;
  Border Bottom = Border::None;
};

/// The cells of a small spreadsheet, without any view of them. Rows and columns count from 1.
/// Widths are in units of about one digit, heights in units of about a tenth of a line.
class Sheet {
 public:
  static constexpr double DefaultRowHeight = 10.59;
  static constexpr double DefaultColumnWidth = 8;

  Sheet(int maxRows, int maxCols);

  int MaxRows() const { return static_cast<int>(Rows.size()); }
  int MaxCols() const { return static_cast<int>(Columns.size()); }

  const SheetCell& Cell(int row, int column) const { return Rows[row - 1].Cells[column - 1]; }

  /// A number cell's number, calculated if need be; 0 for a text.
  qint64 Value(int row, int column) const;

  /// A text is only ever text, whatever it begins with.
  void SetText(int row, int column, const QString& text);
  void SetValue(int row, int column, qint64 value);
  /// `formula` must be one that `Formula::Parse` takes.
  void SetFormula(int row, int column, const QString& formula);
  void AlignRight(int row, int column);

  /// From `firstColumn` to the last.
  void SetBorders(int row, int firstColumn, Border top, Border bottom);

  /// Inserts empty rows before `row`. Formulas follow the cells that move.
  void InsertRows(int row, int count);
  /// Copies the cells, with their types and borders, and the height.
  void CopyRow(int from, int to);

  double RowHeight(int row) const { return Rows[row - 1].Height; }
  void SetRowHeight(int row, double height) { Rows[row - 1].Height = height; }
  bool RowHidden(int row) const { return Rows[row - 1].Hidden; }
  void SetRowHidden(int row, bool hidden) { Rows[row - 1].Hidden = hidden; }

  double ColWidth(int column) const { return Columns[column - 1].Width; }
  void SetColWidth(int column, double width) { Columns[column - 1].Width = width; }
  bool ColHidden(int column) const { return Columns[column - 1].Hidden; }
  void SetColHidden(int column, bool hidden) { Columns[column - 1].Hidden = hidden; }

  /// The rows down to this one stay in view while scrolling, and head every printed page.
  int HeadingRow() const { return LastHeadingRow; }
  void SetHeadingRow(int row) { LastHeadingRow = row; }

 private:
  using Position = std::pair<int, int>;
  struct Row {
    std::vector<SheetCell> Cells;
    double Height = DefaultRowHeight;
    bool Hidden = false;
  };
  struct Column {
    double Width = DefaultColumnWidth;
    bool Hidden = false;
  };

  Row EmptyRow() const { return {std::vector<SheetCell>(Columns.size())}; }
  SheetCell& Edit(int row, int column);
  qint64 Evaluate(const Formula& formula) const;

  std::vector<Column> Columns;
  std::vector<Row> Rows;
  int LastHeadingRow = 0;
  /// The values of the formulas read since the last change.
  mutable QHash<Position, qint64> Results;
};

}  // namespace parvenzo
