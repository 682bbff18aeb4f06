#pragma once

#include "pages/WeeklyPage.h"

namespace parvenzo {

/// The wizard's last page: plans when each unpaid bill is paid, and finishes the projection.
/// Row n is slot n of the bills; rows are never added, removed or sorted.
class AccPay : public WeeklyPage {
 public:
  explicit AccPay(State& state);

 protected:
  void Cash_GridReady() override;
  WeekAmounts Totals() const override;
  RowTone ToneOf(int row) const override;
  void StoreRows() override;

 private:
  /// The stored bills, with the payment dates of the grid.
  std::vector<BillRecord> PlannedBills() const;
};

}  // namespace parvenzo
