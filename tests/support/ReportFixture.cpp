/*
 * Fills the run's state with a known projection, opens the report window on it, and reads the
 * sheet back as plain lines to compare. The data has to be in place before OpenReport, and
 * OpenReport has to come before the helpers that read or click, because they dereference Window.
 */
#include "support/ReportFixture.h"

namespace parvenzo {

QStringList LinesOf(const Sheet& sheet, const RegionalFormats& formats) {
  QStringList lines;
  for (int row = 1; row <= sheet.MaxRows(); ++row) {
    QString line = sheet.Cell(row, LabelColumn).Text.trimmed();
    if (line.isEmpty() || sheet.RowHidden(row)) continue;
    for (int column = FirstWeekColumn; column <= sheet.MaxCols(); ++column) {
      // A cell without a number leaves no mark in the line, so the numbers after it move up.
      if (sheet.Cell(row, column).Type != CellType::Number) continue;
      line += u' ' + formats.FormatAmount(sheet.Value(row, column));
    }
    lines << line;
  }
  return lines;
}

// With the host's bills, these entries give EndingBalances. The overdue 70 leaves 9,930; wages of
// 100 and the bill of 30 leave 9,800; the sale of 1,200 less wages and rent gives 10,650. Index 6
// is the seventh week, where 10,150 - 100 + 7 = 10,057.
void ReportWindowTest::StartWithProjection() {
  ASSERT_TRUE(Start());
  App.Data.Project.AdjustedBeginningBalance = 10'000;
  App.Data.Project.ReceiptAdjustments[6] = 7;
  App.Data.ReceiptItems[0] = {"Sale", Day("2026-12-28"), 1'200};
  App.Data.Expenses[0] = {"Wages", Day("2026-12-14"), FrequencyCode::Weekly, 100};
  App.Data.Expenses[1] = {"Rent", Day("2026-11-01"), FrequencyCode::Monthly, 250};
}

void ReportWindowTest::FillTables() {
  for (int slot = 0; slot < TableCapacity; ++slot) {
    // The dates run from 17 December to 30 January, the end of week 6, and start over at slot 45.
    const QDate date = Wednesday.addDays(1 + slot % 45);
    App.Data.Expenses[slot] = {QString("Expense %1").arg(slot), date, FrequencyCode::Weekly,
                               2'000'000'000 - slot};
    App.Data.OpenBills[slot] = {QString("Vendor %1").arg(slot), date, slot + 1,
                                QString::number(slot), date};
  }
}

void ReportWindowTest::OpenReport(const QString& caller) {
  App.PreviewCaller = caller;
  Page.resize(1000, 660);
  Window = std::make_unique<PVZReport>(App, Page);
  Activate(*Window);
}

QStringList ReportWindowTest::LinesOnScreen() const {
  return LinesOf(*Find<SheetView>(*Window, "RPT").ShownSheet(), App.Formats);
}

void ReportWindowTest::PressSaveAsPdf(const QStringList& fileNames) {
  // Replaces names left from an earlier press. With an empty list, the first request for a name is
  // cancelled.
  Desk.Messages.FileNames = fileNames;
  Click(Find(*Window, "Command3"));
}

void ReportWindowTest::PressPrint(const std::function<void(QWidget&)>& use) {
  InModal([this] { Click(Find(*Window, "Command2")); }, use);
}

}  // namespace parvenzo
