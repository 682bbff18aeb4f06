/*
 * Ties a page's life to its grid's signals. When the grid reports ready, the derived page fills it
 * and the summary is worked out; later edits go to the derived page, and saving hands over to its
 * `StorePage`.
 */
#include "pages/GridPage.h"

#include "controls/Widgets.h"

namespace parvenzo {

GridPage::GridPage(State& state, PageNumber number, QString helpTopic,
                   const QList<GridColumn>& columns)
    : WizardPage(state, number, std::move(helpTopic)),
      Cash(*Named(new Grid(state.Formats, columns), "Cash")) {
  // `Loaded` is set last, so a save before the rows are in place stores nothing.
  connect(&Cash, &Grid::GridReady, this, [this] {
    Cash_GridReady();
    RecalcSummary();
    Loaded = true;
  });
  connect(&Cash, &Grid::AfterEdit, this,
          [this](int /*row*/, int column) { Cash_AfterEdit(column); });
  connect(&Cash, &Grid::Refused, this, &GridPage::Beep);
}

QWidget* GridPage::MakeGridFrame(const QString& caption) {
  QGroupBox* frame = MakeFrame("Frame2", caption);
  GridFrameLayout = new QGridLayout(frame);
  GridFrameLayout->addWidget(&Cash, 0, 0);
  return frame;
}

void GridPage::LayOverGrid(QWidget* panel) {
  // Shares the grid's own cell, so the two overlap. `MakeGridFrame` must have run, as it makes the
  // layout.
  GridFrameLayout->addWidget(panel, 0, 0, Qt::AlignCenter);
}

RowTone GridPage::ToneOfDate(QDate date) const {
  return App.Weeks().IsPast(date) ? RowTone::Greyed : RowTone::Normal;
}

void GridPage::SetGridBody(const BodyDesign& design) {
  auto* body = new QGridLayout;
  body->setSpacing(12);
  body->addWidget(design.Introduction, 0, 0);
  body->addWidget(MakeGridFrame(design.GridCaption), 1, 0);
  body->addWidget(MakeHelpPanel(design.Links, /*withHeading=*/true), 0, 1, 2, 1);
  body->addWidget(design.Summary, 2, 0, 1, 2);
  body->setRowStretch(1, 1);
  SetBody(body, design.TabStops);
}

void GridPage::SavePage() {
  // A grid that was never filled says nothing about the user's items.
  if (!Loaded) return;
  // An edit still open is ended before `StorePage` reads the cells.
  Cash.EndEdit();
  StorePage();
}

}  // namespace parvenzo
