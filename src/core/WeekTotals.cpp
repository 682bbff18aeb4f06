/*
 * Adds up dated items into one amount for each column of the projection. `WeekCalendar` picks the
 * column; a receipt, bill or adjustment for which it finds none adds nothing. Bills pass through
 * `AddBill` both for vendors and for the total, so the two agree.
 */
#include "core/WeekTotals.h"

#include <QHash>

#include "core/DateFunctions.h"

namespace parvenzo {
namespace {

// An overdue or undated bill counts as paid on the first projected day. When the as-of date is a
// Saturday, that day is a Sunday and falls in column 1.
void AddBill(const WeekCalendar& weeks, const BillRecord& bill, WeekAmounts& totals) {
  if (const auto column = weeks.ColumnOf(weeks.EarliestPayment(bill.PaymentDate))) {
    totals[*column] += bill.AmountDue;
  }
}

}  // namespace

WeekAmounts ReceiptTotals(const WeekCalendar& weeks, std::span<const DatedItem> receipts) {
  WeekAmounts totals{};
  for (const DatedItem& receipt : receipts) {
    if (const auto column = weeks.ColumnOf(receipt.Date)) totals[*column] += receipt.Amount;
  }
  return totals;
}

WeekAmounts SpreadExpense(const WeekCalendar& weeks, const ExpenseItem& expense) {
  return SpreadPayment(weeks, UsableDate(expense.PayDate), expense.Frequency, expense.Amount);
}

WeekAmounts ExpenseTotals(const WeekCalendar& weeks, std::span<const ExpenseItem> expenses) {
  WeekAmounts totals{};
  for (const ExpenseItem& expense : expenses) {
    std::ranges::transform(totals, SpreadExpense(weeks, expense), totals.begin(), std::plus());
  }
  return totals;
}

std::vector<VendorsFMT> BuildVendorTotals(const WeekCalendar& weeks,
                                          std::span<const BillRecord> bills) {
  std::vector<VendorsFMT> vendors;
  // Holds positions instead of pointers, because `push_back` may move the entries.
  QHash<QString, size_t> indexOfName;
  for (const BillRecord& bill : bills) {
    const QString name = bill.VendorName.Text();
    if (!indexOfName.contains(name)) {
      indexOfName.insert(name, vendors.size());
      vendors.push_back({name});
    }
    AddBill(weeks, bill, vendors[indexOfName.value(name)].Amounts);
  }
  return vendors;
}

WeekAmounts BillTotals(const WeekCalendar& weeks, std::span<const BillRecord> bills) {
  WeekAmounts totals{};
  for (const BillRecord& bill : bills) AddBill(weeks, bill, totals);
  return totals;
}

WeekAmounts AdjustmentTotals(const WeekCalendar& weeks, std::span<const TypedAmount> rows) {
  WeekAmounts totals{};
  for (const TypedAmount& row : rows) {
    if (const auto column = weeks.ColumnOf(row.Date)) {
      // Rounding at each row can make small amounts vanish: starting from 0, two rows of 0.4 leave
      // 0, although their sum of 0.8 would round to 1.
      totals[*column] = Decimal::FromWhole(totals[*column]).Plus(row.Amount).value().Rounded();
    }
  }
  return totals;
}

}  // namespace parvenzo
