/*
 * Moves expenses from the project into the grid and back. Filling the grid reads the stored table;
 * from then on the grid is what counts, and `Items` turns its rows into records for both the
 * totals and the storing. Edits, list choices and keys change the cells, then refresh the summary
 * or ask `Entry` for a new blank row.
 */
#include "pages/Payments.h"

#include "controls/Widgets.h"
#include "core/Help.h"
#include "core/WeekTotals.h"
#include "pages/ExpenseAccounts.h"

namespace parvenzo {
namespace {

enum Column { ExpenseColumn, DateColumn, FrequencyColumn, AmountColumn };

// The frequencies start with an empty item, so that a choice can be taken back.
QList<GridColumn> Columns(const Table<AccountRecord>& accounts) {
  QStringList frequencies{""};
  for (const char* name : FrequencyNames) frequencies << name;
  return {
      {.Caption = "Expense",
       .Width = 220,
       .MaxLength = ItemDescription::Length,
       .ComboItems = ExpenseAccountItems(accounts)},
      {"Date", CellKind::Date, 100},
      {.Caption = "Frequency", .Kind = CellKind::Choice, .Width = 120, .ComboItems = frequencies},
      {" Amount", CellKind::Number, 75}};
}

}  // namespace

Payments::Payments(State& state)
    : WeeklyPage(state,
                 {.Number = PageNumber::Payments,
                  .HelpTopic = "info_business_expenses",
                  .Introduction = MakeParagraph(
                      "Label1",
                      "Choose an existing account or type an expense description and enter any "
                      "non-accounts payable business expenses. You can enter detailed expenses or "
                      "a summary of multiple expenses in a single row."),
                  .GridCaption = "Business Expenses",
                  .Columns = Columns(state.Data.HostAccounts),
                  .SummaryCaption = "Business Expenses Summary",
                  .Links = {{"Enter memorized transactions as expenses",
                             HelpAddress("info_business_expenses")},
                            {"Decide whether to use detailed vs. summarized business expenses",
                             HelpAddress("info_det_sum_be")}},
                  .Adjustments = &ProjectHeader::ExpenseAdjustments,
                  .GridRow = &ProjectHeader::ExpensesGridRow}),
      Entry(new EntryRow(Cash, {ExpenseColumn, AmountColumn})) {
  // `Entry` listens to the same signal, but acts on Down where this handler acts on Delete.
  connect(&Cash, &Grid::KeyDown, this, &Payments::Cash_KeyDown);
  connect(&Cash, &Grid::KeyPress, this, &Payments::Cash_KeyPress);
  connect(&Cash, &Grid::ComboSelect, this, &Payments::Cash_ComboSelect);
}

void Payments::Cash_GridReady() {
  for (const ExpenseItem& expense : LeadingRecords(App.Data.Expenses)) {
    const int row = Cash.AddRow();
    Cash.SetCellText(row, ExpenseColumn, expense.Description.Text());
    Cash.SetCellDate(row, DateColumn, UsableDate(expense.PayDate));
    Cash.SetCellText(row, FrequencyColumn, FrequencyNameOf(expense.Frequency));
    Cash.SetCellValue(row, AmountColumn, expense.Amount);
  }
  // Added after the stored expenses so that it comes last, and before the cursor is restored so
  // that all rows are there by then.
  Entry->Append();
  RestoreCursor();
}

void Payments::Cash_AfterEdit(int column) {
  // Typing a description does not add a row by itself. Choosing one from the list does, as does
  // Down on the last row or a later edit in another column.
  if (column != ExpenseColumn) Entry->AppendIfLastRowIsUsed();
  RecalcSummary();
}

void Payments::Cash_ComboSelect(int column) {
  if (column == ExpenseColumn) Entry->AppendIfLastRowIsUsed();
}

void Payments::Cash_KeyDown(int key) {
  if (key == Qt::Key_Delete && Cash.CursorColumn() == FrequencyColumn) SetFrequencyText("");
}

void Payments::Cash_KeyPress(QChar character) {
  if (Cash.CursorColumn() != FrequencyColumn) return;
  // Passing over the present text makes a letter alternate between the items that begin with it.
  const QString present = Cash.CellText(Cash.ActiveRow(), FrequencyColumn);
  for (const QString& item : Cash.Cells().Column(FrequencyColumn).ComboItems) {
    // The empty item answers to the space bar, which therefore clears the frequency.
    const QChar initial = item.isEmpty() ? u' ' : item.front();
    // Only the typed character is raised to upper case, so an item is found only if it begins with
    // a capital.
    if (initial == character.toUpper() && item != present) {
      SetFrequencyText(item);
      return;
    }
  }
}

void Payments::SetFrequencyText(const QString& text) {
  Cash.SetCellText(Cash.ActiveRow(), FrequencyColumn, text);
  RecalcSummary();
}

// Item n comes from row n, blank rows included. Callers that must not see those have to drop them,
// as `StoreRows` does.
std::vector<ExpenseItem> Payments::Items() const {
  std::vector<ExpenseItem> items;
  for (int row = 0; row < Cash.RowCount(); ++row) {
    items.push_back({TrimSpaces(Cash.CellText(row, ExpenseColumn)), Cash.CellDate(row, DateColumn),
                     FrequencyCodeOf(Cash.CellText(row, FrequencyColumn)),
                     Cash.CellAmount(row, AmountColumn)});
  }
  return items;
}

WeekAmounts Payments::Totals() const {
  // Worked out from the grid and not from the stored table, so changes not yet saved count.
  return ExpenseTotals(App.Weeks(), Items());
}

RowTone Payments::ToneOf(int row) const {
  if (Cash.Cells().IsRowEmpty(row)) return RowTone::Invisible;
  const QDate date = Cash.CellDate(row, DateColumn);
  const bool once = FrequencyCodeOf(Cash.CellText(row, FrequencyColumn)) == FrequencyCode::OneTime;
  // Only a one-time expense can be over. For a repeating one, a past date is just where the
  // payments began, so it keeps the normal tone, as does a one-time expense without a date.
  return once && date.isValid() ? ToneOfDate(date) : RowTone::Normal;
}

void Payments::StoreRows() {
  std::vector<ExpenseItem> items = Items();
  // Without this the blank entry row would be stored as an expense.
  std::erase_if(items, std::mem_fn(&ExpenseItem::IsFree));
  FillTable(App.Data.Expenses, items);
}

}  // namespace parvenzo
