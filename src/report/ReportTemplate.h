#pragma once

#include "controls/Sheet.h"

namespace parvenzo {

/// The rows of the full template, by their numbers before any row is inserted.
enum ReportRow {
  TopRuleRow = 1,
  WeekHeadingRow = 3,
  CashHeadingRow,
  BeginningCashRow,
  CashReceiptsRow,
  ReceiptAdjustmentsRow,
  TotalCashRow,
  ExpensesHeadingRow = 10,
  ExpenseItemRow,
  ExpenseAdjustmentsRow,
  TotalExpensesRow,
  CashAvailableRow = 15,
  PayablesHeadingRow = 17,
  VendorItemRow,
  PayableAdjustmentsRow,
  TotalPayablesRow,
  EndingCashBalanceRow = 22,
  RuleRow,
  EndMarkerRow,
  NetCashMovementRow,
  LastTemplateRow,
};

inline constexpr int SpacerColumn = 1;
inline constexpr int LabelColumn = 2;
inline constexpr int FirstWeekColumn = 3;

/// Stands before every label of an item, and before none of a section.
inline constexpr QLatin1String ItemIndent("    ");

/// The empty report: labels, lines, and every total as a formula.
class ReportTemplate {
 public:
  /// All rows, for the report window.
  static ReportTemplate Full() { return {TopRuleRow, LastTemplateRow}; }
  /// Without the top margin and the rows of the UK edition, for the report page.
  static ReportTemplate Compact() { return {WeekHeadingRow, EndMarkerRow}; }

  bool HasEditionRows() const { return Last >= NetCashMovementRow; }

  /// The row's number in a sheet made from this template.
  int Row(ReportRow role) const { return role - First + 1; }

  Sheet MakeSheet() const;

 private:
  ReportTemplate(ReportRow first, ReportRow last) : First(first), Last(last) {}

  ReportRow First;
  ReportRow Last;
};

QString LabelOf(ReportRow role);

}  // namespace parvenzo
