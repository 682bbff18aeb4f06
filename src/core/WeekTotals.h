#pragma once

#include <span>
#include <vector>

#include "core/ProjectData.h"

// What the items come to, week by week. The pages' summaries and the report both sum here.
namespace parvenzo {

/// The bills of one vendor.
struct VendorsFMT {
  QString VendorDesc;
  WeekAmounts Amounts{};
};

WeekAmounts ReceiptTotals(const WeekCalendar& weeks, std::span<const DatedItem> receipts);

WeekAmounts SpreadExpense(const WeekCalendar& weeks, const ExpenseItem& expense);
WeekAmounts ExpenseTotals(const WeekCalendar& weeks, std::span<const ExpenseItem> expenses);

/// One entry for each vendor, in the order of their first bills.
std::vector<VendorsFMT> BuildVendorTotals(const WeekCalendar& weeks,
                                          std::span<const BillRecord> bills);
WeekAmounts BillTotals(const WeekCalendar& weeks, std::span<const BillRecord> bills);

/// An amount as it was typed, before it is stored in whole units.
struct TypedAmount {
  QDate Date;
  Decimal Amount;
};

/// The totals of the adjustments page, which rounds each week's running total after every row.
WeekAmounts AdjustmentTotals(const WeekCalendar& weeks, std::span<const TypedAmount> rows);

}  // namespace parvenzo
