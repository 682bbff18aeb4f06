/*
 * Describes the report's rows in a table and turns it into a sheet that has labels, borders, zeros
 * and formulas but no project data yet. Formulas name other rows by role, and Row translates a
 * role into the sheet's row number, so one table serves templates that start or end at different
 * rows. MakeSheet walks the table and lets FillCell write the cell of each week; the report
 * builder later writes its numbers over the zeros.
 */
#include "report/ReportTemplate.h"

#include "core/WeekCalendar.h"

namespace parvenzo {
namespace {

// What the week cells of a row hold. A and B are the roles named in the same RowDesign.
enum Content {
  Nothing,
  /// Numbers that the builder fills in.
  Inputs,
  /// The sum of the rows from A to B.
  Sum,
  /// Row A less row B.
  Difference,
  /// Row A of the week before; the first week is an input.
  CarriedOver,
};

// One row of the report. A and B matter only to the kinds of content that refer to other rows, and
// keep their default value elsewhere.
struct RowDesign {
  ReportRow Role;
  const char* Label;
  Content Cells = Nothing;
  Border Line = Border::None;
  ReportRow A{};
  ReportRow B{};
};

using enum Border;

// Rows that are not listed are blank. The sums of expenses and bills begin at their headings, so
// that rows inserted above the item row fall inside them.
// clang-format off
constexpr RowDesign Design[] = {
  {WeekHeadingRow,        "",                                Nothing,     Solid},
  {CashHeadingRow,        "Cash:"},
  {BeginningCashRow,      "    Beginning Cash",              CarriedOver, None,  EndingCashBalanceRow},
  {CashReceiptsRow,       "    Cash Receipts",               Inputs},
  {ReceiptAdjustmentsRow, "    Adjustments",                 Inputs,      Faint},
  {TotalCashRow,          "Total Cash",                      Sum,         Faint, BeginningCashRow,     ReceiptAdjustmentsRow},
  {ExpensesHeadingRow,    "Business Expenses:"},
  {ExpenseItemRow,        "    Payment 1",                   Inputs},
  {ExpenseAdjustmentsRow, "    Adjustments",                 Inputs,      Faint},
  {TotalExpensesRow,      "Total Business Expenses",         Sum,         Faint, ExpensesHeadingRow,   ExpenseAdjustmentsRow},
  {CashAvailableRow,      "Cash Available for Disbursement", Difference,  Faint, TotalCashRow,         TotalExpensesRow},
  {PayablesHeadingRow,    "Accounts Payable:"},
  {VendorItemRow,         "    Payment 1",                   Inputs},
  {PayableAdjustmentsRow, "    Adjustments",                 Inputs,      Faint},
  {TotalPayablesRow,      "Total Accounts Payable",          Sum,         Faint, PayablesHeadingRow,   PayableAdjustmentsRow},
  {EndingCashBalanceRow,  "Ending Cash Balance",             Difference,  Faint, CashAvailableRow,     TotalPayablesRow},
  {RuleRow,               "",                                Nothing,     Faint},
  {NetCashMovementRow,    "Net Cash Movement",               Difference,  None,  EndingCashBalanceRow, BeginningCashRow},
};
// clang-format on

constexpr double ColumnWidths[] = {1.0, 31.62, 10.12, 9.37, 9.37, 9.37, 9.37, 9.37, 9.37};
// There must be a width for each column up to the label's and one for each week after it, or the
// build stops.
static_assert(std::size(ColumnWidths) == LabelColumn + WeekColumns);

// Writes one week's cell as the design asks. The rows of A and B are looked up in any case, and
// the result goes unused where the content refers to no other row.
void FillCell(Sheet& sheet, const ReportTemplate& form, const RowDesign& design, int column) {
  const int row = form.Row(design.Role);
  const int a = form.Row(design.A);
  const int b = form.Row(design.B);
  if (design.Cells == Sum) {
    sheet.SetFormula(row, column, SumFormula(a, b, column));
  } else if (design.Cells == Difference) {
    sheet.SetFormula(row, column, DifferenceFormula(a, b, column));
  } else if (design.Cells == CarriedOver && column > FirstWeekColumn) {
    // Points one column to the left: the second week's beginning cash is the first week's ending
    // balance.
    sheet.SetFormula(row, column, CellFormula(a, column - 1));
  } else if (design.Cells != Nothing) {
    // Reached by input rows and by the first week of a carried-over row, which has no week before
    // it. The zero stands until a number replaces it.
    sheet.SetValue(row, column, 0);
  }
}

}  // namespace

Sheet ReportTemplate::MakeSheet() const {
  Sheet sheet(Row(Last), std::size(ColumnWidths));
  for (int column = 1; column <= sheet.MaxCols(); ++column) {
    sheet.SetColWidth(column, ColumnWidths[column - 1]);
  }
  for (const RowDesign& design : Design) {
    // Relies on the table following the order of the roles. An entry placed too early with a role
    // beyond Last would cut off the rows after it.
    if (design.Role > Last) break;
    sheet.SetText(Row(design.Role), LabelColumn, design.Label);
    sheet.SetBorders(Row(design.Role), FirstWeekColumn, None, design.Line);
    for (int column = FirstWeekColumn; column <= sheet.MaxCols(); ++column) {
      FillCell(sheet, *this, design, column);
    }
  }
  sheet.SetRowHeight(Row(WeekHeadingRow), 10.5);
  sheet.SetRowHeight(Row(RuleRow), 1.5);

  // Only a template that begins with the top rule has these two narrow rows. The role serves
  // directly as the row number here, without a call to Row.
  if (First == TopRuleRow) {
    sheet.SetBorders(TopRuleRow, LabelColumn, None, Faint);
    sheet.SetRowHeight(TopRuleRow, 4.59);
    sheet.SetRowHeight(TopRuleRow + 1, 2.63);
  } else {
    sheet.SetText(Row(TotalCashRow) + 1, SpacerColumn, "   Labor");
  }
  return sheet;
}

// Finds a row's label by its role. Roles that the table does not list, such as blank rows, give a
// null string.
QString LabelOf(ReportRow role) {
  const auto* design = std::ranges::find(Design, role, &RowDesign::Role);
  return design == std::end(Design) ? QString() : design->Label;
}

}  // namespace parvenzo
