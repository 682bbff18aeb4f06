#pragma once

#include <QLabel>

#include "controls/AmountBox.h"
#include "pages/GridPage.h"

namespace parvenzo {

/// Chooses the accounts that make up the cash on hand. Every change goes into the project at once.
class BegBal : public GridPage {
 public:
  explicit BegBal(State& state);

 protected:
  void Cash_GridReady() override;
  void RecalcSummary() override;
  void StorePage() override { Total->Commit(); }

 private:
  QWidget* MakeSummary();
  void AddAccount(int slot);
  void SetTick(int row, bool ticked);
  void Cash_KeyPress(QChar character);
  void Cash_CheckChanged(int row);
  void StoreAdjustment();

  qint64 CurrentBalance() const;
  /// Whether the ticks and the adjustment on the page give a balance that can be stored.
  bool BalanceFits() const;
  void ExplainLimit(const QString& consequence);

  QLabel* CurrentBalanceLabel;
  AmountBox* Total;
  QLabel* EndBal;
};

}  // namespace parvenzo
