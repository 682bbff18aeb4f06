/*
 * Shows a column of figures for each week and keeps its total equal to subtotal plus adjustment.
 * SetUp fills the headings and boxes, and ShowTotals brings in the subtotals. Both new subtotals
 * and a changed box end in ShowSum, which recalculates a single week. Adjustments hands the typed
 * amounts back for storing.
 */
#include "pages/WeeklySummary.h"

#include <QGridLayout>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

enum Row { HeadingRow, SubtotalRow, AdjustmentRow, TotalRow };

QLabel* MakeFigure(const QString& name, QFont::Weight weight) {
  QLabel* label = MakeLabel(name, "0");
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setContentsMargins(0, 0, 4, 0);  // In line with the digits inside a box's frame.
  ScaleFont(*label, 1, weight);
  return label;
}

}  // namespace

WeeklySummary::WeeklySummary(const QString& caption, const RegionalFormats& formats)
    : QGroupBox(caption), Formats(formats) {
  setObjectName("SumFrame");
  QLabel* totalCaption = MakeLabel("TotalCaption", "Total");
  ScaleFont(*totalCaption, 1, QFont::Bold);
  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(10);
  layout->addWidget(MakeLabel("SubtotalCaption", "Subtotal"), SubtotalRow, 0);
  layout->addWidget(MakeLabel("Label3", "Adjustment"), AdjustmentRow, 0);
  layout->addWidget(totalCaption, TotalRow, 0);

  // Column 0 holds the captions, so week 0 stands in column 1. The equal stretch shares spare
  // width evenly among the weeks.
  for (int week = 0; week < WeekColumns; ++week) {
    SumHead[week] = MakeFigure("SumHead", QFont::Bold);
    SumVal[week] = MakeFigure("SumVal", QFont::Normal);
    Adjusts[week] = Named(new AmountBox(formats, AmountBox::Unreadable::BecomesZero), "Adjusts");
    Totval[week] = MakeFigure("Totval", QFont::Bold);
    layout->addWidget(SumHead[week], HeadingRow, week + 1);
    layout->addWidget(SumVal[week], SubtotalRow, week + 1);
    layout->addWidget(Adjusts[week], AdjustmentRow, week + 1);
    layout->addWidget(Totval[week], TotalRow, week + 1);
    layout->setColumnStretch(week + 1, 1);
    // The week is captured by value, as the loop variable is gone when the signal arrives.
    connect(Adjusts[week], &AmountBox::AmountChanged, this, [this, week] { ShowSum(week); });
  }
}

void WeeklySummary::SetUp(const WeekCalendar& weeks, const WeekAdjustments& adjustments) {
  for (int week = 0; week < WeekColumns; ++week) {
    SumHead[week]->setText(WeekHeading(weeks, week, Formats));
    Adjusts[week]->SetAmount(adjustments[week]);
  }
  // setDisabled(false) enables again, so a later SetUp during a week that is still running reopens
  // the column.
  for (QWidget* control : QWidgetList{SumHead[0], SumVal[0], Adjusts[0], Totval[0]}) {
    control->setDisabled(weeks.CurrentWeekIsOver());
  }
}

void WeeklySummary::ShowTotals(const WeekAmounts& totals) {
  // Kept because a later change of an adjustment must be added to the same subtotal: with 500 here
  // and -120 in the box, ShowSum writes the format of 380.
  Totals = totals;
  for (int week = 0; week < WeekColumns; ++week) {
    SumVal[week]->setText(Formats.FormatAmount(totals[week]));
    ShowSum(week);
  }
}

void WeeklySummary::ShowSum(int week) {
  Totval[week]->setText(Formats.FormatAmount(Totals[week] + Adjusts[week]->Amount()));
}

WeekAdjustments WeeklySummary::Adjustments() {
  WeekAdjustments amounts{};
  for (int week = 0; week < WeekColumns; ++week) {
    Adjusts[week]->Commit();
    amounts[week] = Adjusts[week]->Amount();
  }
  return amounts;
}

}  // namespace parvenzo
