/*
 * Keeps a grid's rows in memory, serves them to the view and turns entered text into cells. An
 * edit arrives in setData, is interpreted by Read according to the column's kind, and is stored by
 * SetCell, which notifies the views. Only setData emits Edited or Refused, so cells that the
 * program sets through SetCell raise neither. Callers must pass rows and columns that exist.
 */
#include "controls/GridModel.h"

#include <algorithm>
#include <numeric>

namespace parvenzo {

GridModel::GridModel(const RegionalFormats& formats, QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), Formats(formats), Columns(std::move(columns)) {}

int GridModel::AddRow() {
  const int row = rowCount();
  // Qt wants the range announced before the rows change. With three rows present, the new one is
  // row 3, both first and last of the range.
  beginInsertRows({}, row, row);
  Rows.push_back({std::vector<GridCell>(Columns.size())});
  endInsertRows();
  return row;
}

void GridModel::ClearRows() {
  // An empty model would otherwise announce the removal of rows 0 to -1, a range Qt does not
  // allow.
  if (Rows.empty()) return;
  beginRemoveRows({}, 0, rowCount() - 1);
  Rows.clear();
  endRemoveRows();
}

bool GridModel::IsRowEmpty(int row) const {
  // Tone and row data do not count. A checked box or a text of mere spaces makes the row not
  // empty.
  return std::ranges::all_of(Rows[row].Cells, [](auto& cell) { return cell == GridCell(); });
}

void GridModel::SetCell(int row, int column, const GridCell& cell) {
  Rows[row].Cells[column] = cell;
  emit dataChanged(index(row, column), index(row, column));
}

void GridModel::SetTone(int row, RowTone tone) {
  // The exchange stores the new tone and returns the old one, so setting the same tone again
  // causes no repaint.
  if (std::exchange(Rows[row].Tone, tone) == tone) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::ForegroundRole});
}

void GridModel::SortByRowData() {
  // This must come before any row moves, so that views can save what they hold by position.
  emit layoutAboutToBeChanged();
  std::vector<int> order(Rows.size());
  std::iota(order.begin(), order.end(), 0);
  // Row numbers are sorted instead of the rows themselves, because the old places are needed below
  // to move the persistent indexes.
  std::ranges::stable_sort(order, {}, [this](int row) { return Rows[row].Data; });

  std::vector<Row> sorted;
  std::vector<int> newPlace(Rows.size());
  for (const int row : order) {
    // Row data of 30, 10, 20 gives the order 1, 2, 0, so newPlace becomes 2, 0, 1 and a cursor on
    // row 0 moves to row 2.
    newPlace[row] = static_cast<int>(sorted.size());
    sorted.push_back(std::move(Rows[row]));
  }
  Rows = std::move(sorted);

  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  for (const QModelIndex& cell : before) after << index(newPlace[cell.row()], cell.column());
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const GridCell& cell = Cell(index.row(), index.column());
  const CellKind kind = Column(index.column()).Kind;
  // A check box answers for its state alone, so no text is drawn beside it.
  if (kind == CellKind::CheckBox) {
    return role == Qt::CheckStateRole ? (cell.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole) return TextOf(cell, kind);
  if (role == Qt::TextAlignmentRole) return AlignmentOf(index.column()).toInt();
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return Column(section).Caption;
  if (role == Qt::TextAlignmentRole) return AlignmentOf(section).toInt();
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const GridColumn& column = Column(index.column());
  const bool typed =
      !column.ReadOnly && column.Kind != CellKind::CheckBox && column.Kind != CellKind::Choice;
  // Items are not user-checkable, so Qt's delegate does not toggle a box by itself; nor are they
  // selectable.
  return Qt::ItemIsEnabled | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  const auto cell = Read(value.toString(), Column(index.column()).Kind);
  if (!cell) {
    emit Refused();
    return false;
  }
  // Text that reads as the value already there counts as accepted, but raises no Edited.
  if (*cell != Cell(index.row(), index.column())) {
    // Stored before the signal, so that whoever handles Edited reads the new value.
    SetCell(index.row(), index.column(), *cell);
    emit Edited(index.row(), index.column());
  }
  return true;
}

QString GridModel::TextOf(const GridCell& cell, CellKind kind) const {
  if (kind == CellKind::Number) return Formats.FormatAmount(cell.Value);
  if (kind == CellKind::Date) return Formats.FormatDate(cell.Date, BaseYear);
  return cell.Text;
}

std::optional<GridCell> GridModel::Read(QString text, CellKind kind) const {
  if (kind == CellKind::Text || kind == CellKind::Choice) {
    // A pasted tab or line break would make the stored text count as blank.
    std::ranges::replace_if(
        text, [](QChar c) { return c < u' '; }, QChar(u' '));
    return GridCell{.Text = text};
  }
  // Clearing a number or date is no error: it gives the default cell, which IsRowEmpty counts as
  // empty.
  if (text.trimmed().isEmpty()) return GridCell();
  if (kind == CellKind::Date) {
    // A date that cannot be parsed ends at nullopt below and is not tried as an amount.
    if (const auto date = Formats.ParseDate(text, BaseYear)) return GridCell{.Date = *date};
  } else if (const auto amount = Formats.ParseAmount(text); amount && ToMoney(amount->Rounded())) {
    // The range test applies to the rounded amount, while the cell keeps the amount as it was
    // parsed.
    return GridCell{.Value = *amount};
  }
  return std::nullopt;
}

Qt::Alignment GridModel::AlignmentOf(int column) const {
  // Header, cell and editor all get their alignment from here, so a caption stands over its
  // figures.
  const bool number = Column(column).Kind == CellKind::Number;
  return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace parvenzo
