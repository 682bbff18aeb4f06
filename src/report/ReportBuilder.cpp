/*
 * Fills a template's sheet with the numbers of a projection and words the period that it covers.
 * BuildReportSheet first writes the rows that stand at fixed places and then expands the two item
 * rows, which moves everything below them. VendorRows and ExpenseRows turn the project's data into
 * labelled weekly amounts, and PutItems places both lists in the same way.
 */
#include "report/ReportBuilder.h"

#include <numeric>

#include "core/WeekTotals.h"

namespace parvenzo {
namespace {

struct ItemRow {
  QString Label;
  WeekAmounts Amounts;
};

// Takes any container that can be indexed by week; it must hold at least WeekColumns amounts.
void PutAmounts(Sheet& sheet, int row, const auto& amounts) {
  for (int week = 0; week < WeekColumns; ++week) {
    sheet.SetValue(row, FirstWeekColumn + week, amounts[week]);
  }
}

/// Makes `count` copies of a row, without its borders, directly above it.
void InsertRowCopies(Sheet& sheet, int row, int count) {
  // The insertion pushes the original down to row + count, so it is copied from there. With row 8
  // and count 2, row 10 is copied to rows 8 and 9. The original keeps its borders and ends up as
  // the last item's row.
  sheet.InsertRows(row, count);
  for (int copy = row; copy < row + count; ++copy) {
    sheet.CopyRow(row + count, copy);
    sheet.SetBorders(copy, 1, Border::None, Border::None);
  }
}

/// Turns a section's one item row into a row for each item. Everything below moves down.
void PutItems(Sheet& sheet, int row, const std::vector<ItemRow>& items) {
  // Without items the template's row stays, with its zeros, and only its label changes.
  if (items.empty()) {
    sheet.SetText(row, LabelColumn, ItemIndent + QString("None"));
    return;
  }
  // One row is there already, so three items need two copies.
  InsertRowCopies(sheet, row, static_cast<int>(items.size()) - 1);
  for (const ItemRow& item : items) {
    sheet.SetText(row, LabelColumn, ItemIndent + item.Label);
    PutAmounts(sheet, row, item.Amounts);
    // An item whose weeks add up to zero is hidden, not left out, and the row number advances
    // either way.
    sheet.SetRowHidden(row++, std::reduce(item.Amounts.begin(), item.Amounts.end()) == 0);
  }
}

std::vector<ItemRow> VendorRows(const ReportSource& source) {
  std::vector<ItemRow> rows;
  for (auto& vendor : BuildVendorTotals(source.Weeks, LeadingRecords(source.Data.OpenBills))) {
    rows.push_back({vendor.VendorDesc, vendor.Amounts});
  }
  return rows;
}

std::vector<ItemRow> ExpenseRows(const ReportSource& source) {
  std::vector<ItemRow> rows;
  for (const ExpenseItem& expense : source.Data.Expenses) {
    // An expense without a usable date belongs to no week, and one of zero adds nothing, so
    // neither gets a row.
    if (UsableDate(expense.PayDate).isNull() || expense.Amount == 0) continue;
    rows.push_back({expense.Description.Text(), SpreadExpense(source.Weeks, expense)});
  }
  return rows;
}

void PutWeekHeadings(Sheet& sheet, int row, const ReportSource& source) {
  sheet.SetHeadingRow(row);
  for (int week = 0; week < WeekColumns; ++week) {
    const int column = FirstWeekColumn + week;
    sheet.SetText(row, column, WeekHeading(source.Weeks, week, source.Formats));
    sheet.AlignRight(row, column);
  }
}

}  // namespace

Sheet BuildReportSheet(const ReportTemplate& form, const ReportSource& source) {
  const ProjectHeader& project = source.Data.Project;
  Sheet sheet = form.MakeSheet();
  // The rows are hidden and not removed, so the row numbers used below hold for both editions.
  if (form.HasEditionRows() && !source.UKEdition) {
    sheet.SetRowHidden(form.Row(NetCashMovementRow), true);
    sheet.SetRowHidden(form.Row(LastTemplateRow), true);
  }
  PutWeekHeadings(sheet, form.Row(WeekHeadingRow), source);
  sheet.SetText(form.Row(EndMarkerRow), SpacerColumn, "  ");
  // Only the first week takes a number here. The later weeks carry the previous ending balance
  // over by formula.
  sheet.SetValue(form.Row(BeginningCashRow), FirstWeekColumn, project.AdjustedBeginningBalance);
  PutAmounts(sheet, form.Row(CashReceiptsRow),
             ReceiptTotals(source.Weeks, source.Data.ReceiptItems));
  PutAmounts(sheet, form.Row(ReceiptAdjustmentsRow), project.ReceiptAdjustments);
  PutAmounts(sheet, form.Row(ExpenseAdjustmentsRow), project.ExpenseAdjustments);
  PutAmounts(sheet, form.Row(PayableAdjustmentsRow), project.PayableAdjustments);

  // Last, and from the bottom up: the template's row numbers hold only above an insertion.
  PutItems(sheet, form.Row(VendorItemRow), VendorRows(source));
  // Had this come before the vendors, four expenses would have moved the vendor row down by three.
  PutItems(sheet, form.Row(ExpenseItemRow), ExpenseRows(source));
  return sheet;
}

QString PeriodText(const ReportTemplate& form, const ReportSource& source) {
  const QDate from = source.Weeks.FirstDayOf(0);
  const QDate to = source.Weeks.SaturdayOf(WeekColumns - 1);
  // The first date names its year only when the period runs into another one, as from December
  // 2009 to January 2010.
  const QString period = source.Formats.FormatLongDate(from, from.year() != to.year()) +
                         " through " + source.Formats.FormatLongDate(to, true);
  if (!form.HasEditionRows() || !source.UKEdition) return period;
  return period + "    (Numbers shown are in " + source.Formats.CurrencySymbol() + "'s)";
}

}  // namespace parvenzo
