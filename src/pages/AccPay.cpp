/*
 * Lists the unpaid bills in a grid where the payment date can be changed, and carries the dates
 * back to the stored bills. Cash_GridReady fills the rows from App.Data.OpenBills. PlannedBills
 * joins the stored bills with the dates in the grid, and both Totals and StoreRows build on it, so
 * the summary and the saved bills follow the same plan.
 */
#include "pages/AccPay.h"

#include "controls/Widgets.h"
#include "core/Help.h"
#include "core/WeekTotals.h"

namespace parvenzo {
namespace {

// The order must match the list in Columns(), since cells are addressed by these numbers.
enum Column { VendorColumn, AmountColumn, DueDateColumn, PaymentDateColumn };

QList<GridColumn> Columns(bool ukEdition) {
  const auto fromHost = [](const QString& caption, CellKind kind, int width) {
    return GridColumn{
        .Caption = caption, .Kind = kind, .Width = width, .ReadOnly = true, .Shaded = true};
  };
  return {fromHost(ukEdition ? "Supplier" : " Vendor", CellKind::Text, 220),
          fromHost(" Amount", CellKind::Number, 75),
          fromHost("Date Due", CellKind::Date, 100),
          {"Payment Date", CellKind::Date, 100}};
}

}  // namespace

AccPay::AccPay(State& state)
    : WeeklyPage(state,
                 {.Number = PageNumber::AccPay,
                  .HelpTopic = "task_adjusting_accounts_payable",
                  .Introduction = MakeParagraph(
                      "Label1",
                      "Review your unpaid bills and adjust any payment dates, as necessary. You "
                      "can also manually adjust your weekly accounts payable summaries."),
                  .GridCaption = "Accounts Payable Details",
                  .Columns = Columns(state.Comm.IsUKEdition()),
                  .SummaryCaption = "Accounts Payable Summary",
                  .Links = {{"Adjust for additional unpaid \nbills",
                             HelpAddress("task_adjusting_accounts_payable")}},
                  .Adjustments = &ProjectHeader::PayableAdjustments,
                  .GridRow = &ProjectHeader::PayablesGridRow}) {
  PreviewButton->setText("F&inish Projection");
  PreviewButton->setDefault(true);
}

void AccPay::Cash_GridReady() {
  // No record is skipped here, which keeps row and slot numbers equal; PlannedBills and StoreRows
  // depend on that.
  for (const BillRecord& bill : LeadingRecords(App.Data.OpenBills)) {
    const int row = Cash.AddRow();
    Cash.SetCellText(row, VendorColumn, bill.VendorName.Text());
    Cash.SetCellValue(row, AmountColumn, bill.AmountDue);
    Cash.SetCellDate(row, DueDateColumn, bill.DueDate);
    Cash.SetCellDate(row, PaymentDateColumn, bill.PaymentDate);
  }
  // The rows must exist before the cursor can return to one of them.
  RestoreCursor();
  Cash.setFocus();
}

std::vector<BillRecord> AccPay::PlannedBills() const {
  // Works on a copy of as many leading slots as there are rows, so asking for totals changes
  // nothing in the project.
  std::vector<BillRecord> bills(App.Data.OpenBills.begin(),
                                App.Data.OpenBills.begin() + Cash.RowCount());
  for (int row = 0; row < Cash.RowCount(); ++row) {
    bills[row].PaymentDate = Cash.CellDate(row, PaymentDateColumn);
    bills[row].FoundInQuery = false;
  }
  return bills;
}

WeekAmounts AccPay::Totals() const {
  return BillTotals(App.Weeks(), PlannedBills());
}

RowTone AccPay::ToneOf(int row) const {
  // The payment date sets the tone, not the due date.
  return ToneOfDate(Cash.CellDate(row, PaymentDateColumn));
}

void AccPay::StoreRows() {
  // Overwrites just the slots that have a row; those beyond stay as they are.
  std::ranges::copy(PlannedBills(), App.Data.OpenBills.begin());
}

}  // namespace parvenzo
