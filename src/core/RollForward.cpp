/*
 * Moves saved project data on to the current weeks, then fills the newly visible weeks with
 * projected receipts. The first step works on the stored data alone and frees table slots; the
 * second asks the host and appends to the receipts that remain.
 */
#include "core/RollForward.h"

#include "core/ReceiptsProjection.h"

namespace parvenzo {
namespace {

template <typename Predicate>
void RemoveItems(Table<DatedItem>& items, Predicate shouldGo) {
  // `remove_if` moves the kept items to the front in their old order; blanking the tail clears
  // what it leaves behind there.
  std::ranges::fill(std::ranges::remove_if(items, shouldGo), DatedItem::Blank());
}

WeekAdjustments MovedToTheirWeeks(const WeekAdjustments& stored,
                                  const std::array<QDate, WeekColumns>& storedSaturdays,
                                  const WeekCalendar& weeks) {
  WeekAdjustments moved{};
  for (int old = 0; old < WeekColumns; ++old) {
    // One week later, the amount of column 1 lands in column 0 and the last column stays zero.
    // Amounts whose week has no column any more are dropped.
    if (const auto column = weeks.ColumnOf(storedSaturdays[old])) moved[*column] = stored[old];
  }
  return moved;
}

}  // namespace

void RollProjectionForward(ProjectData& data, const WeekCalendar& weeks) {
  ProjectHeader& project = data.Project;
  project.ReceiptsGridRow = LastGridRow;
  project.ExpensesGridRow = LastGridRow;
  project.PayablesGridRow = 0;
  project.AdjustmentsGridRow = 0;

  RemoveItems(data.ReceiptItems, [&](const DatedItem& item) {
    return weeks.IsPast(item.Date) || (item.Amount == 0 && item.Description.IsBlank());
  });
  RemoveItems(data.AdjustmentItems,
              [&](const DatedItem& item) { return weeks.IsPast(item.Date) || item.Amount == 0; });

  for (WeekAdjustments* adjustments :
       {&project.ReceiptAdjustments, &project.ExpenseAdjustments, &project.PayableAdjustments}) {
    *adjustments = MovedToTheirWeeks(*adjustments, project.WeekEndDates, weeks);
  }
  for (int column = 0; column < WeekColumns; ++column) {
    // Must come after the moves above, which find each amount's week by the old dates.
    project.WeekEndDates[column] = weeks.SaturdayOf(column);
  }
}

Status AppendProjectedReceipts(State& state) {
  const ReceiptsMethod method = state.Data.Project.ProjectionMethod;
  // Read before `ComputeReceiptsProjection`, which overwrites `LastProjectedWeek`.
  const QDate projectedUpTo = state.Data.Project.LastProjectedWeek;
  const WeekCalendar weeks = state.Weeks();
  if (method == ReceiptsMethod::Manual || !HasBankAccount(state.Data.HostAccounts) ||
      projectedUpTo >= weeks.FirstDayOf(ProjectedWeeks)) {
    return {};
  }
  if (Status projected = ComputeReceiptsProjection(state, method); !projected) return projected;

  Table<DatedItem>& items = state.Data.ReceiptItems;
  int slot = TableCapacity;
  while (slot > 0 && items[slot - 1].IsFree()) --slot;

  // The last slot stays unused: the receipts grid grows to one row less than the table holds.
  for (int week = 1; week <= ProjectedWeeks && slot < TableCapacity - 1; ++week) {
    const QDate sunday = weeks.FirstDayOf(week);
    // If the last projection reached what is now week 4, only weeks 5 and 6 are added, so earlier
    // receipts are not doubled.
    if (sunday > projectedUpTo) {
      items[slot++] = ProjectedReceipt(sunday, state.ProjectedReceipts[week - 1]);
    }
  }
  return {};
}

}  // namespace parvenzo
