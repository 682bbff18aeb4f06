#pragma once

#include <QComboBox>

#include "pages/EntryRow.h"
#include "pages/ProgressPanel.h"
#include "pages/WeeklyPage.h"

namespace parvenzo {

/// Chooses how cash receipts are projected, and edits the itemized receipts.
class Receipts : public WeeklyPage {
 public:
  explicit Receipts(State& state);

  void UserDocument_Initialize() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Cash_GridReady() override;
  void Cash_AfterEdit(int column) override;
  WeekAmounts Totals() const override;
  RowTone ToneOf(int row) const override;
  void StoreRows() override;

 private:
  bool HoldsOnlyEntryRow() const;
  bool RunFirstProjection();
  void ChangeMethod(int index);
  bool ConfirmClearing();
  /// Replaces the rows by what `method` gives. False, with nothing changed, when the host fails.
  bool ApplyMethod(ReceiptsMethod method);
  void ShowStoredMethod();

  QComboBox* MethodChoice;
  ProgressPanel* Progress;
  EntryRow* Entry;
  bool ChangingMethod = false;
};

}  // namespace parvenzo
