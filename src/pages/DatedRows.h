#pragma once

#include "controls/Grid.h"
#include "core/ProjectData.h"

/// A grid whose rows are `DatedItem`s, as on the cash receipts and the adjustments page.
namespace parvenzo::DatedRows {

enum Column { DateColumn, DescriptionColumn, AmountColumn };

/// `indent` stands before each heading.
QList<GridColumn> Columns(const QString& indent);

void Add(Grid& grid, const DatedItem& item);

/// Adds a row for every slot that is not free.
void Load(Grid& grid, const Table<DatedItem>& items);

/// One item for each row, the empty ones too.
std::vector<DatedItem> Items(const Grid& grid);

}  // namespace parvenzo::DatedRows
