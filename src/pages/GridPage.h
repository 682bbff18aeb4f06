#pragma once

#include <QGridLayout>

#include "controls/Grid.h"
#include "pages/WizardPage.h"

namespace parvenzo {

/// A wizard page around a grid. It fills the grid once that is ready, keeps a summary up to date,
/// and stores itself only if it has been filled.
class GridPage : public WizardPage {
 protected:
  GridPage(State& state, PageNumber number, QString helpTopic, const QList<GridColumn>& columns);

  /// The usual body: an introduction and the framed grid, the help panel beside them, and the
  /// summary underneath.
  struct BodyDesign {
    QWidget* Introduction;
    QString GridCaption;
    QList<LinkDesign> Links;
    QWidget* Summary;
    QWidgetList TabStops;
  };
  void SetGridBody(const BodyDesign& design);

  QWidget* MakeGridFrame(const QString& caption);
  /// Puts a panel over the middle of the framed grid.
  void LayOverGrid(QWidget* panel);

  /// Rows that are dated in the past, or not at all, are greyed.
  RowTone ToneOfDate(QDate date) const;

  virtual void Cash_GridReady() = 0;
  virtual void Cash_AfterEdit(int /*column*/) { RecalcSummary(); }
  virtual void RecalcSummary() = 0;
  virtual void StorePage() = 0;

  void SavePage() final;
  void Beep() { App.Desk.Messages.Beep(); }

  Grid& Cash;

 private:
  QGridLayout* GridFrameLayout = nullptr;
  bool Loaded = false;
};

}  // namespace parvenzo
