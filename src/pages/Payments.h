#pragma once

#include "pages/EntryRow.h"
#include "pages/WeeklyPage.h"

namespace parvenzo {

/// Edits the business expenses: what is paid, from when, how often and how much.
class Payments : public WeeklyPage {
 public:
  explicit Payments(State& state);

 protected:
  void Cash_GridReady() override;
  void Cash_AfterEdit(int column) override;
  WeekAmounts Totals() const override;
  RowTone ToneOf(int row) const override;
  void StoreRows() override;

 private:
  void Cash_KeyDown(int key);
  void Cash_KeyPress(QChar character);
  void Cash_ComboSelect(int column);
  void SetFrequencyText(const QString& text);
  std::vector<ExpenseItem> Items() const;

  EntryRow* Entry;
};

}  // namespace parvenzo
