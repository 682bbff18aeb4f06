/*
 * Turns the report's sheet into the sheet for export by filling a second sheet in one pass.
 * Labels, headings and hidden states are copied one row lower, item values are copied as numbers,
 * and totals and balances are written anew as formulas over the export's own rows. The sections
 * are found by their labels, so the report must still carry the labels that LabelOf gives.
 */
#include "report/xlReportModule.h"

namespace parvenzo {
namespace {

/// Item labels are indented and section labels are not, so an expense or a vendor that is named
/// like a section is never taken for it.
int FindRowByLabel(const Sheet& sheet, const QString& label) {
  for (int row = 1; row <= sheet.MaxRows(); ++row) {
    if (sheet.Cell(row, LabelColumn).Text == label) return row;
  }
  return 0;
}

/// All row numbers here are the export's; the same row of the report is the one above.
class ExportBuilder {
 public:
  explicit ExportBuilder(const Sheet& report)
      : RPT(report), xlRPT(report.MaxRows() + 2, report.MaxCols()) {}

  // Uses up the builder, because the finished sheet is moved out of it. With no rows inserted,
  // total cash is in row 9 and total expenses in row 14, and row 16 gets their difference; the
  // ending balance in row 23 is made from rows 16 and 21.
  Sheet Build(const ReportHeading& heading, bool ukEdition) && {
    CopyColumnShifted(LabelColumn);
    CopyWeekHeaderRow();
    CopySection(CashHeadingRow, TotalCashRow);
    CopySection(ExpensesHeadingRow, TotalExpensesRow);
    SetDifferenceFormulas(CashAvailableRow, RowOf(TotalCashRow), RowOf(TotalExpensesRow));
    CopySection(PayablesHeadingRow, TotalPayablesRow);
    SetDifferenceFormulas(EndingCashBalanceRow, RowOf(CashAvailableRow), RowOf(TotalPayablesRow));
    if (ukEdition) {
      // Beginning cash is the first row under the cash heading, so it needs no label search: 5 + 1
      // = 6 in a report without inserted rows.
      const int beginningCash = RowOf(CashHeadingRow) + 1;
      SetDifferenceFormulas(NetCashMovementRow, RowOf(EndingCashBalanceRow), beginningCash);
    }
    SetRowBorder(RowOf(CashHeadingRow), Border::Solid, Border::None);
    CopyHiddenRows();
    CopyHiddenColumns();
    WriteTitleRows(heading);
    return std::move(xlRPT);
  }

 private:
  // Inserted items push later rows down, so the template's number is no guide and the label is
  // searched for. The first match from the top counts. A label that is not there makes the search
  // give 0, and this give 1.
  int RowOf(ReportRow role) const { return FindRowByLabel(RPT, LabelOf(role)) + 1; }

  void CopyColumnShifted(int column) {
    for (int row = 1; row < RPT.MaxRows(); ++row) {
      xlRPT.SetText(row + 1, column, RPT.Cell(row, column).Text);
    }
  }

  void CopyWeekHeaderRow() {
    for (int column = FirstWeekColumn; column <= RPT.MaxCols(); ++column) {
      // Read by its template number, not by a label. That holds in a sheet of the full template,
      // as long as no row is inserted above the headings.
      xlRPT.SetText(ExportHeadingRow, column, RPT.Cell(WeekHeadingRow, column).Text);
      xlRPT.AlignRight(ExportHeadingRow, column);
      xlRPT.SetColWidth(column, 10);
    }
    SetRowBorder(ExportHeadingRow, Border::Solid, Border::Solid);
  }

  // The section's values lie strictly between its heading and its total. For cash without inserted
  // rows, heading 5 and total 9 give rows 6 to 8, and row 9 gets their sum.
  void CopySection(ReportRow heading, ReportRow total) {
    const int first = RowOf(heading) + 1;
    const int last = RowOf(total) - 1;
    CopyValueRows(first, last);
    SetSumFormulas(last + 1, first, last);
  }

  /// The numbers go over as numbers. Their displayed texts mean different things in each region.
  void CopyValueRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
      for (int column = FirstWeekColumn; column <= RPT.MaxCols(); ++column) {
        // The row is the export's, so the report's is one less.
        xlRPT.SetValue(row, column, RPT.Value(row - 1, column));
      }
    }
  }

  void SetSumFormulas(int row, int first, int last) {
    for (int column = FirstWeekColumn; column <= RPT.MaxCols(); ++column) {
      xlRPT.SetFormula(row, column, SumFormula(first, last, column));
    }
    SetRowBorder(row, Border::Solid, Border::Solid);
  }

  void SetDifferenceFormulas(ReportRow role, int rowA, int rowB) {
    const int row = RowOf(role);
    for (int column = FirstWeekColumn; column <= RPT.MaxCols(); ++column) {
      xlRPT.SetFormula(row, column, DifferenceFormula(rowA, rowB, column));
    }
    SetRowBorder(row, Border::None, Border::Solid);
  }

  void SetRowBorder(int row, Border top, Border bottom) {
    xlRPT.SetBorders(row, FirstWeekColumn, top, bottom);
  }

  void CopyHiddenRows() {
    for (int row = 1; row < RPT.MaxRows(); ++row) xlRPT.SetRowHidden(row + 1, RPT.RowHidden(row));
  }

  void CopyHiddenColumns() {
    for (int column = 1; column <= RPT.MaxCols(); ++column) {
      xlRPT.SetColHidden(column, RPT.ColHidden(column));
    }
  }

  void WriteTitleRows(const ReportHeading& heading) {
    xlRPT.SetText(1, 1, heading.Company);
    xlRPT.SetText(2, 1, ReportTitle);
    xlRPT.SetText(3, 1, heading.Period);
    xlRPT.SetColWidth(1, 15);
  }

  // Only referred to, so the report must outlive the builder.
  const Sheet& RPT;
  Sheet xlRPT;
};

}  // namespace

QString XlFileName(QString companyFilePath) {
  // Takes off a dot and three letters, which the path must end with: "Acme.tmc" becomes
  // "Acme-PVZ.xls".
  companyFilePath.chop(4);
  return companyFilePath + "-PVZ.xls";
}

Sheet BuildExportSheet(const Sheet& report, const ReportHeading& heading, bool ukEdition) {
  return ExportBuilder(report).Build(heading, ukEdition);
}

}  // namespace parvenzo
