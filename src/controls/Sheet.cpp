/*
 * Holds a sheet of texts, numbers and formulas, with rows and columns counted from 1, and
 * calculates a formula only when its value is asked for. Value and Evaluate call each other along
 * the references, and Results keeps what they find until the next change to the sheet.
 */
#include "controls/Sheet.h"

namespace parvenzo {

Sheet::Sheet(int maxRows, int maxCols) : Columns(maxCols), Rows(maxRows, EmptyRow()) {}

qint64 Sheet::Value(int row, int column) const {
  const SheetCell& cell = Cell(row, column);
  if (!cell.Calculation) return cell.Constant;

  const Position position(row, column);
  if (const auto known = Results.constFind(position); known != Results.constEnd()) return *known;
  Results.insert(position, 0);  // What a circular reference finds here.
  const qint64 result = Evaluate(*cell.Calculation);
  // Replaces the provisional 0. It is looked up afresh because the evaluation may have added other
  // results to the hash.
  Results.insert(position, result);
  return result;
}

qint64 Sheet::Evaluate(const Formula& formula) const {
  qint64 result = 0;
  for (const Formula::Term& term : formula.Terms()) {
    // Cells beyond the sheet add nothing: a term for rows 2 to 10 on a sheet of 5 rows sums rows 2
    // to 5.
    for (int row = term.First.Row; row <= qMin(term.Last.Row, MaxRows()); ++row) {
      for (int column = term.First.Column; column <= qMin(term.Last.Column, MaxCols()); ++column) {
        result += term.Subtracted ? -Value(row, column) : Value(row, column);
      }
    }
  }
  return result;
}

SheetCell& Sheet::Edit(int row, int column) {
  // All results go, since nothing records which formulas depend on this cell.
  Results.clear();
  return Rows[row - 1].Cells[column - 1];
}

void Sheet::SetText(int row, int column, const QString& text) {
  // Drops any number or formula first, so that a text counts as 0 in sums. Borders and alignment
  // stay.
  SetValue(row, column, 0);
  SheetCell& cell = Edit(row, column);
  cell.Type = CellType::Text;
  cell.Text = text;
}

void Sheet::SetValue(int row, int column, qint64 value) {
  SheetCell& cell = Edit(row, column);
  cell.Type = CellType::Number;
  cell.Text.clear();
  cell.Constant = value;
  cell.Calculation.reset();
}

void Sheet::SetFormula(int row, int column, const QString& formula) {
  SetValue(row, column, 0);
  Edit(row, column).Calculation = Formula::Parse(formula).value();
}

void Sheet::AlignRight(int row, int column) {
  Edit(row, column).RightAligned = true;
}

void Sheet::SetBorders(int row, int firstColumn, Border top, Border bottom) {
  for (int column = firstColumn; column <= MaxCols(); ++column) {
    SheetCell& cell = Edit(row, column);
    cell.Top = top;
    cell.Bottom = bottom;
  }
}

void Sheet::InsertRows(int row, int count) {
  Results.clear();
  // Formulas throughout the sheet are adjusted, also those above the insertion, as they may refer
  // to rows that move. Inserting 2 rows at row 3 makes the old row 3 row 5.
  for (Row& existing : Rows) {
    for (SheetCell& cell : existing.Cells) {
      if (cell.Calculation) cell.Calculation->FollowInsertedRows(row, count);
    }
  }
  Rows.insert(Rows.begin() + (row - 1), count, EmptyRow());
}

void Sheet::CopyRow(int from, int to) {
  Results.clear();
  // Formulas are copied as they stand, so the copy refers to the same cells as the original.
  Rows[to - 1] = Rows[from - 1];
}

}  // namespace parvenzo
