#pragma once

#include <memory>

#include "platform/Interface.h"
#include "platform/Result.h"

namespace parvenzo {

/// A sheet of a `Workbook`, which owns it. Rows and columns count from 1.
class Worksheet : public Interface {
 public:
  virtual QString Name() const = 0;
  virtual void SetName(const QString& name) = 0;

  /// Copies the values, formulas and formats of the used range to the program's clipboard.
  virtual void CopyUsedRange() = 0;
  /// Pastes them at A1 of an empty sheet. Hidden states and widths do not come along.
  virtual void PasteSpecial() = 0;

  virtual bool RowHidden(int row) const = 0;
  virtual void HideRow(int row) = 0;
  virtual bool ColumnHidden(int column) const = 0;
  virtual void HideColumn(int column) = 0;

  virtual void AutoFit(int column) = 0;
  virtual void AlignRight(int row, int firstColumn, int lastColumn) = 0;
};

/// An open workbook; destroying it closes it without saving.
class Workbook : public Interface {
 public:
  virtual Worksheet& FirstWorksheet() = 0;

  /// The new sheet stands in front of all others.
  virtual Worksheet& AddWorksheet() = 0;

  /// Does nothing when there is no sheet of that name.
  virtual void DeleteWorksheet(const QString& name) = 0;

  /// Writes a binary workbook that opens on cell A1 of the first sheet. A file of that name is
  /// replaced without a question, and kept when this fails.
  virtual Status SaveAs(const QString& path) = 0;
};

/// A running, invisible spreadsheet program; destroying it quits. It outlives its workbooks.
class SpreadsheetApplication : public Interface {
 public:
  /// A new workbook with the sheets "Sheet1" to "Sheet3".
  virtual std::unique_ptr<Workbook> AddWorkbook() = 0;

  virtual Result<std::unique_ptr<Workbook>> OpenWorkbook(const QString& path) = 0;
};

class SpreadsheetProgram : public Interface {
 public:
  /// Fails when the program is not installed.
  virtual Result<std::unique_ptr<SpreadsheetApplication>> Start() = 0;
};

}  // namespace parvenzo
