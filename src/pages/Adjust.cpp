/*
 * Lets the user type dated amounts and shows their weekly totals in a second grid of one row.
 * Cash_GridReady loads the stored items and adds an empty row for the next entry. Each edit then
 * makes sure that such a row remains and has RecalcSummary work out the tones and totals from the
 * grid. The project's items change only in StorePage.
 */
#include "pages/Adjust.h"

#include <QHeaderView>

#include "controls/Widgets.h"
#include "core/WaitCursor.h"
#include "core/WeekTotals.h"
#include "pages/DatedRows.h"

namespace parvenzo {
namespace {

/// One row of totals, which the user cannot enter.
Grid* MakeSummaryGrid(const WeekCalendar& weeks, const RegionalFormats& formats) {
  QList<GridColumn> columns;
  for (int week = 0; week < WeekColumns; ++week) {
    columns << GridColumn{.Caption = WeekHeading(weeks, week, formats),
                          .Kind = CellKind::Number,
                          .ReadOnly = true,
                          .Greyed = week == 0 && weeks.CurrentWeekIsOver()};
  }
  // It has no parent yet; the layout that takes it in gives it one, which then owns it.
  auto* grid = Named(new Grid(formats, columns), "Summary");
  grid->AddRow();
  grid->setFocusPolicy(Qt::NoFocus);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Exactly high enough for the header and the one row: with 24 and 30 pixels and a frame of 1, it
  // is 24 + 30 + 2 = 56.
  grid->setFixedHeight(grid->horizontalHeader()->height() + grid->rowHeight(0) +
                       2 * grid->frameWidth());
  return grid;
}

}  // namespace

Adjust::Adjust(State& state)
    : GridPage(state, PageNumber::Adjust, "", DatedRows::Columns("")),
      Summary(MakeSummaryGrid(App.Weeks(), App.Formats)),
      Entry(new EntryRow(Cash, {.KeyColumn = DatedRows::DateColumn,
                                .AmountColumn = DatedRows::AmountColumn,
                                .MostRows = TableCapacity,
                                .Tone = RowTone::Greyed})) {
  // Without the ampersands these buttons have no Alt shortcuts on this page.
  for (QPushButton* button : {PreviousButton, NextButton, PreviewButton, HelpButton}) {
    button->setText(button->text().remove(u'&'));
  }
  Cash.Cells().SetBaseYear(1933);

  QGroupBox* summaryFrame = MakeFrame("Frame1", "Adjustments Summary");
  (new QVBoxLayout(summaryFrame))->addWidget(Summary);
  auto* panel = Named(new QWidget, "Picture2");
  auto* frames = new QVBoxLayout(panel);
  frames->setContentsMargins(16, 14, 16, 14);
  frames->setSpacing(12);
  frames->addWidget(summaryFrame);
  frames->addWidget(MakeGridFrame("Adjustments Details"), 1);
  if (App.AppThemed) SetPanelColor(*panel, App.PanelBackColor);

  auto* body = new QVBoxLayout;
  body->addWidget(panel);
  SetBody(body, {&Cash});
}

void Adjust::Cash_GridReady() {
  DatedRows::Load(Cash, App.Data.AdjustmentItems);
  // The entry row comes before the cursor is set, because the stored cursor may have been on that
  // row.
  Entry->Append();
  Cash.ApplyCursor(App.Data.Project.AdjustmentsGridRow);
  Cash.setFocus();
}

void Adjust::Cash_AfterEdit(int /*column*/) {
  Entry->AppendIfLastRowIsUsed();
  RecalcSummary();
}

void Adjust::RecalcSummary() {
  const WaitCursor hourglass(App.Desk.System);
  std::vector<TypedAmount> rows;
  for (int row = 0; row < Cash.RowCount(); ++row) {
    const QDate date = Cash.CellDate(row, DatedRows::DateColumn);
    // The tones are set again for all rows, as an edited date can change how its row looks.
    Cash.Cells().SetTone(row, ToneOfDate(date));
    rows.push_back({date, Cash.CellValue(row, DatedRows::AmountColumn)});
  }
  const WeekAmounts totals = AdjustmentTotals(App.Weeks(), rows);
  for (int week = 0; week < WeekColumns; ++week) Summary->SetCellValue(0, week, totals[week]);
}

void Adjust::StorePage() {
  App.Data.Project.AdjustmentsGridRow = static_cast<qint16>(Cash.ActiveRow());
  std::vector<DatedItem> items = DatedRows::Items(Cash);
  // The grid also gives back its empty entry row, whose amount is 0. A row with a date and a
  // description but no amount is dropped with it.
  std::erase_if(items, [](const DatedItem& item) { return item.Amount == 0; });
  FillTable(App.Data.AdjustmentItems, items);
}

void Adjust::ShowPageHelp() {
  // Not marked as our own navigation: none of our pages follows, and closing must still save.
  App.Tallymoor.NavigateTo(App.GeneralHelpUrl);
}

}  // namespace parvenzo
