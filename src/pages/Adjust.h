#pragma once

#include "pages/EntryRow.h"
#include "pages/GridPage.h"

namespace parvenzo {

/// Edits the dated adjustments, which are stored with the project but do not enter the report.
/// No other page leads here.
class Adjust : public GridPage {
 public:
  explicit Adjust(State& state);

 protected:
  void Cash_GridReady() override;
  void Cash_AfterEdit(int column) override;
  void RecalcSummary() override;
  void StorePage() override;
  void ShowPageHelp() override;

 private:
  Grid* Summary;
  EntryRow* Entry;
};

}  // namespace parvenzo
