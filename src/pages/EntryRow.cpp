/*
 * Reacts to a grid's key presses and heading clicks so that a blank row for the next item stays at
 * its end.
 */
#include "pages/EntryRow.h"

#include <limits>

#include "controls/Widgets.h"

namespace parvenzo {

EntryRow::EntryRow(Grid& grid, Rule rule) : QObject(&grid), Cash(grid), Rules(rule) {
  connect(&grid, &Grid::KeyDown, this, &EntryRow::Cash_KeyDown);
  connect(&grid, &Grid::HeaderClick, this, &EntryRow::Cash_HeaderClick);
}

void EntryRow::Append() {
  if (Cash.RowCount() < Rules.MostRows) Cash.Cells().SetTone(Cash.AddRow(), Rules.Tone);
}

void EntryRow::AppendIfLastRowIsUsed() {
  if (Cash.Cells().Cell(Cash.LastRow(), Rules.KeyColumn) != GridCell()) Append();
}

void EntryRow::Cash_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  // Anywhere but on the last row, Down is left to the grid.
  if (key != Qt::Key_Down || Cash.ActiveRow() != Cash.LastRow()) return;
  // On a choice column, Alt+Down opens the list, so it must not add a row as well.
  const bool opensChoices =
      IsAltAlone(modifiers) && Cash.Cells().Column(Cash.CursorColumn()).Kind == CellKind::Choice;
  if (!opensChoices) AppendIfLastRowIsUsed();
}

void EntryRow::Cash_HeaderClick(int column) {
  if (column != Rules.AmountColumn) return;
  GridModel& cells = Cash.Cells();
  // Amounts 50, blank and 20 get the keys 50, the maximum and 20, and end as 20, 50, blank.
  for (int row = 0; row < Cash.RowCount(); ++row) {
    // Beyond every amount, so that the entry row stays last. A half-filled row is an item.
    cells.SetRowData(row, cells.IsRowEmpty(row) ? std::numeric_limits<qint64>::max()
                                                : Cash.CellAmount(row, column));
  }
  cells.SortByRowData();
  Cash.scrollTo(Cash.currentIndex());
}

}  // namespace parvenzo
