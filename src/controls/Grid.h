#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include "controls/GridModel.h"

namespace parvenzo {

/// A table of text, number, date, check-box and drop-down cells. Rows and columns count from 0.
///
/// Typing, F2 or a double click starts an edit. Escape abandons it, and leaving commits it. The
/// cursor rests only on cells that can be changed; Tab walks those and leaves from the last,
/// Control+Tab leaves at once.
class Grid : public QTableView {
  Q_OBJECT

 public:
  /// `formats` must outlive the grid.
  Grid(const RegionalFormats& formats, const QList<GridColumn>& columns);
  ~Grid() override;

  /// Columns, tones, row data and sorting.
  GridModel& Cells() { return Model; }

  int RowCount() const { return Model.rowCount(); }
  int LastRow() const { return RowCount() - 1; }
  int AddRow() { return Model.AddRow(); }

  // What the program puts into a cell raises no event.
  QString CellText(int row, int column) const { return Model.Cell(row, column).Text; }
  Decimal CellValue(int row, int column) const { return Model.Cell(row, column).Value; }
  /// The value in whole units. The grid takes no amount that would not fit.
  Money CellAmount(int row, int column) const;
  QDate CellDate(int row, int column) const { return Model.Cell(row, column).Date; }
  bool CellChecked(int row, int column) const { return Model.Cell(row, column).Checked; }
  void SetCellText(int row, int column, const QString& text);
  void SetCellValue(int row, int column, qint64 value);
  void SetCellDate(int row, int column, QDate date);
  void SetCellChecked(int row, int column, bool checked);

  /// The cursor's row; -1 when there is none.
  int ActiveRow() const { return currentIndex().row(); }
  int CursorColumn() const { return currentIndex().column(); }
  /// Puts the cursor on the row's first changeable cell. A row that is not there means the last.
  void ApplyCursor(int row);

  /// Commits the edit in progress, if any. False when its text was refused.
  bool EndEdit();

  /// Opens the list of the cursor's column, if it has one.
  void DropDown();

  void keyboardSearch(const QString& /*text*/) override {}

 signals:
  /// Once, when the grid has first been shown.
  void GridReady();
  /// The keyboard or the program brought the focus; a click chooses its own cell.
  void GotFocus();
  /// Before the grid acts on the key, and after any edit that the key ends.
  void KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void KeyPress(QChar character);
  /// Enter ended an edit, and its text was taken.
  void EditExit();
  /// The user changed a cell.
  void AfterEdit(int row, int column);
  /// The mouse toggled a check box. The space bar is left to the owner.
  void CheckChanged(int row);
  void HeaderClick(int column);
  void ComboSelect(int column, int index);
  /// An entered date or amount could not be read; the owner beeps.
  void Refused();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void SizeColumns();
  void FollowFocus(QWidget* focused);
  void PaintFrame();
  /// False when the cursor's cell cannot be typed into.
  bool BeginEdit();
  /// No key acts on a cell that has been scrolled out of sight.
  void RevealCursor(const QKeyEvent& key);
  bool HandleEditorKey(QKeyEvent& key);
  /// To the next or previous changeable cell; false at the grid's end.
  bool StepCursor(bool forward);
  /// The same row's nearest changeable cell.
  QModelIndex Changeable(const QModelIndex& index) const;

  GridModel& Model;
  /// The columns that are not read-only, from the left.
  QList<int> ChangeableColumns;
  QPointer<QLineEdit> Editor;
  bool FocusWithin = false;
  bool Announced = false;
};

}  // namespace parvenzo
