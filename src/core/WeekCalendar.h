#pragma once

#include <QDate>

#include <array>
#include <optional>

namespace parvenzo {

inline constexpr int WeekColumns = 7;

/// One sum for each column of the projection.
using WeekAmounts = std::array<qint64, WeekColumns>;

/// The seven columns of a projection: the rest of this week, then six Sunday-to-Saturday weeks.
class WeekCalendar {
 public:
  explicit WeekCalendar(QDate asOfDate);

  /// The Sunday on or before the as-of date.
  QDate StartOfWeek() const { return Sunday; }

  /// For column 0 this is the day after the as-of date, for the others their Sunday.
  QDate FirstDayOf(int column) const;
  QDate SaturdayOf(int column) const;

  /// Nothing for a date on or before the as-of date, or after the sixth week.
  std::optional<int> ColumnOf(QDate date) const;

  /// On or before the as-of date. "No date" counts as past.
  bool IsPast(QDate date) const { return date <= AsOfDate; }

  /// A payment planned for the past is made on the first day of the projection.
  QDate EarliestPayment(QDate planned) const { return IsPast(planned) ? FirstDayOf(0) : planned; }

  /// On a Saturday, column 0 holds no day.
  bool CurrentWeekIsOver() const { return AsOfDate == SaturdayOf(0); }

 private:
  QDate AsOfDate;
  QDate Sunday;
};

}  // namespace parvenzo
