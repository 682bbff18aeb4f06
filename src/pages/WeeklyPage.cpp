/*
 * Joins a page's grid of rows to its weekly summary and carries both to and from the project data.
 * Initialization fills the summary from the stored adjustments, RecalcSummary pushes fresh row
 * tones and totals to the screen, and StorePage writes the cursor row, the rows and the
 * adjustments back. Subclasses supply the totals, the tones and the storing of rows.
 */
#include "pages/WeeklyPage.h"

#include "controls/Widgets.h"
#include "core/WaitCursor.h"

namespace parvenzo {

WeeklyPage::WeeklyPage(State& state, const Design& design)
    : GridPage(state, design.Number, design.HelpTopic, design.Columns),
      Summary(*new WeeklySummary(design.SummaryCaption, state.Formats)),
      StoredAdjustments(state.Data.Project.*design.Adjustments),
      StoredRow(state.Data.Project.*design.GridRow) {
  QWidgetList tabStops{&Cash};
  const auto& boxes = Summary.Boxes();
  // Enter moves from each week's box to the next, and from the last one to the Next button.
  for (int week = 0; week < WeekColumns; ++week) {
    QWidget* following = NextButton;
    if (week + 1 < WeekColumns) following = boxes[week + 1];
    connect(boxes[week], &AmountBox::EnterPressed, following, qOverload<>(&QWidget::setFocus));
    connect(boxes[week], &AmountBox::Refused, this, &WeeklyPage::Beep);
    tabStops << boxes[week];
  }
  SetGridBody({design.Introduction, design.GridCaption, design.Links, &Summary, tabStops});

  connect(&Cash, &Grid::GotFocus, this, [this] { Cash.ApplyCursor(Cash.ActiveRow()); });
  connect(&Cash, &Grid::EditExit, this, [this] { PressDefaultButton(*this); });
}

void WeeklyPage::UserDocument_Initialize() {
  GridPage::UserDocument_Initialize();
  Summary.SetUp(App.Weeks(), StoredAdjustments);
}

void WeeklyPage::RestoreCursor() {
  Cash.ApplyCursor(StoredRow);
  if (Cash.ActiveRow() == Cash.LastRow()) Cash.setFocus();
}

void WeeklyPage::RecalcSummary() {
  const WaitCursor hourglass(App.Desk.System);
  for (int row = 0; row < Cash.RowCount(); ++row) Cash.Cells().SetTone(row, ToneOf(row));
  Summary.ShowTotals(Totals());
}

void WeeklyPage::StorePage() {
  // StoredRow and StoredAdjustments are references into the project, so assigning to them updates
  // it directly.
  StoredRow = static_cast<qint16>(Cash.ActiveRow());
  StoreRows();
  StoredAdjustments = Summary.Adjustments();
}

}  // namespace parvenzo
