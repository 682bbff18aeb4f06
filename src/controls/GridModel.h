#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

#include "core/RegionalFormats.h"

namespace parvenzo {

enum class CellKind {
  Text,
  Number,
  Date,
  CheckBox,
  /// A text that is chosen from the column's list, never typed.
  Choice,
};

struct GridColumn {
  QString Caption;
  CellKind Kind = CellKind::Text;
  /// In pixels. A column is made wider where its content needs it.
  int Width = 0;
  bool ReadOnly = false;
  /// The most characters that can be typed into a text cell; 0 for any number.
  int MaxLength = 0;
  /// The items of the column's drop-down list. Line feeds divide an item into the list's columns.
  /// The first part, without its indent and with "&&" as "&", is what choosing puts into the cell.
  QStringList ComboItems;
  bool Shaded = false;
  bool Greyed = false;
};

/// How a row's text shows. The colours come from the palette.
enum class RowTone { Normal, Greyed, Invisible };

/// Only the field that suits the column's kind is used.
struct GridCell {
  QString Text;
  Decimal Value;
  QDate Date;
  bool Checked = false;

  bool operator==(const GridCell&) const = default;
};

/// The rows of a `Grid`, and the rules for what may be typed into them.
class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  /// `formats` must outlive the model.
  GridModel(const RegionalFormats& formats, QList<GridColumn> columns, QObject* parent);

  const GridColumn& Column(int column) const { return Columns[column]; }

  /// The first year of the hundred that a two-digit year can mean.
  void SetBaseYear(int year) { BaseYear = year; }

  int AddRow();
  void ClearRows();
  bool IsRowEmpty(int row) const;

  const GridCell& Cell(int row, int column) const { return Rows[row].Cells[column]; }
  void SetCell(int row, int column, const GridCell& cell);

  RowTone Tone(int row) const { return Rows[row].Tone; }
  void SetTone(int row, RowTone tone);

  qint64 RowData(int row) const { return Rows[row].Data; }
  void SetRowData(int row, qint64 data) { Rows[row].Data = data; }

  /// Ascending and stable. Persistent indexes, the cursor among them, stay on their rows.
  void SortByRowData();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  /// Takes a text that the user entered. When it cannot be read, the cell stays as it was.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  void Edited(int row, int column);
  void Refused();

 private:
  struct Row {
    std::vector<GridCell> Cells;
    RowTone Tone = RowTone::Normal;
    qint64 Data = 0;
  };

  QString TextOf(const GridCell& cell, CellKind kind) const;
  std::optional<GridCell> Read(QString text, CellKind kind) const;
  Qt::Alignment AlignmentOf(int column) const;

  const RegionalFormats& Formats;
  const QList<GridColumn> Columns;
  std::vector<Row> Rows;
  int BaseYear = 2000;
};

}  // namespace parvenzo
