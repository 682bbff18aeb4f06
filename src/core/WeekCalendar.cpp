/*
 * Finds projection columns by counting days from the Sunday on or before the as-of date.
 */
#include "core/WeekCalendar.h"

namespace parvenzo {

// Qt numbers Monday 1 to Sunday 7, so a Sunday goes back 0 days and a Saturday 6.
WeekCalendar::WeekCalendar(QDate asOfDate)
    : AsOfDate(asOfDate), Sunday(asOfDate.addDays(-(asOfDate.dayOfWeek() % Qt::Sunday))) {}

QDate WeekCalendar::FirstDayOf(int column) const {
  return column == 0 ? AsOfDate.addDays(1) : Sunday.addDays(7 * column);
}

QDate WeekCalendar::SaturdayOf(int column) const {
  return Sunday.addDays(7 * column + 6);
}

std::optional<int> WeekCalendar::ColumnOf(QDate date) const {
  if (IsPast(date) || date > SaturdayOf(WeekColumns - 1)) return std::nullopt;
  return static_cast<int>(Sunday.daysTo(date) / 7);
}

}  // namespace parvenzo
