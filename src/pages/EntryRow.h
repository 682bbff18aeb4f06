#pragma once

#include "controls/Grid.h"
#include "core/ProjectData.h"

namespace parvenzo {

/// Keeps an empty row at the end of a grid, for the next item, and sorts the grid by amount when
/// that column's heading is clicked. It belongs to the grid.
class EntryRow : public QObject {
 public:
  struct Rule {
    /// A row that has something in this column is followed by a new entry row.
    int KeyColumn;
    int AmountColumn;
    int MostRows = TableCapacity - 1;
    RowTone Tone = RowTone::Invisible;
  };

  EntryRow(Grid& grid, Rule rule);

  /// Unless the grid is full.
  void Append();
  void AppendIfLastRowIsUsed();

 private:
  void Cash_KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void Cash_HeaderClick(int column);

  Grid& Cash;
  const Rule Rules;
};

}  // namespace parvenzo
