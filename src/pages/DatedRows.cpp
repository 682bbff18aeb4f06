/*
 * Moves dated items between a stored table and a grid with columns for date, description and
 * amount. Load and Add fill the grid, and Items reads it back.
 */
#include "pages/DatedRows.h"

namespace parvenzo::DatedRows {

QList<GridColumn> Columns(const QString& indent) {
  return {{indent + "Date", CellKind::Date, 100},
          {.Caption = indent + "Description", .Width = 220, .MaxLength = ItemDescription::Length},
          {indent + "Amount", CellKind::Number, 75}};
}

void Add(Grid& grid, const DatedItem& item) {
  const int row = grid.AddRow();
  grid.SetCellDate(row, DateColumn, UsableDate(item.Date));
  grid.SetCellText(row, DescriptionColumn, item.Description.Text());
  grid.SetCellValue(row, AmountColumn, item.Amount);
}

void Load(Grid& grid, const Table<DatedItem>& items) {
  for (const DatedItem& item : items) {
    // Free slots get no row, so a row's number need not be its slot.
    if (!item.IsFree()) Add(grid, item);
  }
}

std::vector<DatedItem> Items(const Grid& grid) {
  std::vector<DatedItem> items;
  // Each row gives an item, even an empty one; leaving those out is up to the caller.
  for (int row = 0; row < grid.RowCount(); ++row) {
    items.push_back({TrimSpaces(grid.CellText(row, DescriptionColumn)),
                     grid.CellDate(row, DateColumn), grid.CellAmount(row, AmountColumn)});
  }
  return items;
}

}  // namespace parvenzo::DatedRows
