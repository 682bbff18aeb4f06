#pragma once

#include "pages/GridPage.h"
#include "pages/WeeklySummary.h"

namespace parvenzo {

/// A page that projects cash week by week: a grid over a weekly summary. Each such page says only
/// how its rows are loaded, summed and stored.
class WeeklyPage : public GridPage {
 public:
  void UserDocument_Initialize() override;

 protected:
  struct Design {
    PageNumber Number;
    QString HelpTopic;
    QWidget* Introduction;
    QString GridCaption;
    QList<GridColumn> Columns;
    QString SummaryCaption;
    QList<LinkDesign> Links;
    WeekAdjustments ProjectHeader::*Adjustments;
    qint16 ProjectHeader::*GridRow;
  };

  WeeklyPage(State& state, const Design& design);

  virtual WeekAmounts Totals() const = 0;
  virtual RowTone ToneOf(int row) const = 0;
  virtual void StoreRows() = 0;

  /// Puts the cursor where it was at the last visit. On the last row, where the next item is typed,
  /// the grid also takes the focus.
  void RestoreCursor();

  void RecalcSummary() final;
  void StorePage() final;

  WeeklySummary& Summary;

 private:
  WeekAdjustments& StoredAdjustments;
  qint16& StoredRow;
};

}  // namespace parvenzo
