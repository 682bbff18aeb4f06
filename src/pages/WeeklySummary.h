#pragma once

#include <QGroupBox>
#include <QLabel>

#include "controls/AmountBox.h"
#include "core/ProjectData.h"

namespace parvenzo {

/// For each week: what the page's rows come to, an adjustment that the user types, and their sum.
class WeeklySummary : public QGroupBox {
 public:
  /// `formats` must outlive the summary.
  WeeklySummary(const QString& caption, const RegionalFormats& formats);

  /// Writes the headings and the stored adjustments. On a Saturday the current week takes no input.
  void SetUp(const WeekCalendar& weeks, const WeekAdjustments& adjustments);

  void ShowTotals(const WeekAmounts& totals);

  /// Commits the box that is being edited first.
  WeekAdjustments Adjustments();

  /// The boxes, in the order of the weeks.
  const std::array<AmountBox*, WeekColumns>& Boxes() const { return Adjusts; }

 private:
  void ShowSum(int week);

  const RegionalFormats& Formats;
  WeekAmounts Totals{};
  std::array<QLabel*, WeekColumns> SumHead;
  std::array<QLabel*, WeekColumns> SumVal;
  std::array<AmountBox*, WeekColumns> Adjusts;
  std::array<QLabel*, WeekColumns> Totval;
};

}  // namespace parvenzo
