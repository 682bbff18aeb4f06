/*
 * Drives the spreadsheet program to rebuild an exported file as a new workbook. FinishWorkbook
 * starts the program, copies the first sheet across and saves; a failure to start, open or save
 * ends it early with a message, and an empty result means success. CreatePVZXLWrkBook acts on that
 * result.
 */
#include "report/WorkbookFinishing.h"

#include "core/Help.h"
#include "core/WaitCursor.h"
#include "report/xlReportModule.h"

namespace parvenzo {
namespace {

/// Hidden states are carried over only this far.
constexpr int RowsLookedAt = 100;
constexpr int ColumnsLookedAt = 10;

// Both arguments go in with one call to arg, so a "%2" inside the reason is not taken for a place
// to fill.
Message AutomationFailure(const Failure& failure) {
  return {QString("Module: CreatePVZXLWrkBook \r\nError: %1\r\nError# %2\r\nLine: 0")
              .arg(failure.Reason, QString::number(failure.Code))};
}

void CopySheet(Worksheet& source, Worksheet& target) {
  source.CopyUsedRange();
  target.SetName(TrimSpaces(source.Name()));
  target.PasteSpecial();
  for (int row = 1; row <= RowsLookedAt; ++row) {
    if (source.RowHidden(row)) target.HideRow(row);
  }
  for (int column = 1; column <= ColumnsLookedAt; ++column) {
    if (source.ColumnHidden(column)) target.HideColumn(column);
  }
  // Fitted only after the paste, since the widths depend on the pasted content.
  target.AutoFit(LabelColumn);
  target.AutoFit(FirstWeekColumn);
  target.AlignRight(ExportHeadingRow, FirstWeekColumn + 1, FirstWeekColumn + WeekColumns - 1);
}

/// Gives the message for what went wrong, if anything did.
std::optional<Message> FinishWorkbook(const Desktop& desktop, const QString& fileName) {
  const WaitCursor hourglass(desktop.System);
  const auto application = desktop.Spreadsheets.Start();
  if (!application) return AutomationFailure(application.Error());
  const std::unique_ptr<Workbook> workbook = (*application)->AddWorkbook();
  {
    // The surrounding braces end the life of the opened export before SaveAs writes to the same
    // file name.
    const auto exported = (*application)->OpenWorkbook(fileName);
    if (!exported) return AutomationFailure(exported.Error());
    CopySheet((*exported)->FirstWorksheet(), workbook->AddWorksheet());
  }
  workbook->DeleteWorksheet("Sheet2");
  workbook->DeleteWorksheet("Sheet3");
  if (const Status saved = workbook->SaveAs(fileName); !saved) {
    return WorkbookNotSaved(fileName, saved.Error());
  }
  return std::nullopt;
}

}  // namespace

void CreatePVZXLWrkBook(const Desktop& desktop, const QString& fileName) {
  // The WaitCursor lives only inside FinishWorkbook, so it has ended before a message is shown or
  // the document is opened.
  if (const auto problem = FinishWorkbook(desktop, fileName)) {
    desktop.Messages.Show(*problem);
  } else {
    OpenDocumentFile(desktop, fileName);
  }
}

Message WorkbookNotSaved(const QString& fileName, const Failure& failure) {
  return {"The workbook " + fileName + " could not be saved.\n\n" + failure.Reason};
}

}  // namespace parvenzo
