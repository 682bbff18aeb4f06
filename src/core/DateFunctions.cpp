#include "core/DateFunctions.h"

#include <QVarLengthArray>

namespace parvenzo {
namespace {

constexpr int February = 2;

/// Days on which a payment is made. Those outside the seven columns do no harm.
using Occurrences = QVarLengthArray<QDate, WeekColumns>;

QDate WithDay(QDate date, int day) {
  return date.addDays(day - date.day());
}

QDate EndOfMonth(QDate date) {
  return WithDay(date, date.daysInMonth());
}

bool IsEndOfFebruary(QDate date) {
  return date.month() == February && date.day() >= 28;
}

Occurrences EveryFewDays(const WeekCalendar& weeks, QDate date, int days) {
  const qint64 elapsed = date.daysTo(weeks.StartOfWeek());
  if (elapsed >= 0) date = date.addDays((elapsed / days + 1) * days);

  Occurrences dates;
  for (; date <= weeks.SaturdayOf(WeekColumns - 1); date = date.addDays(days)) dates.append(date);
  return dates;
}

/// The first date after `limit`. A day that a short month has cut stays cut.
QDate RollForward(QDate date, int months, QDate limit) {
  while (date <= limit) date = date.addMonths(months);
  return date;
}

/// Like `RollForward`, but a schedule that began on a month's end stays on month ends, and one
/// that began on the 29th or 30th returns to that day after February.
QDate RollForwardMonthly(QDate first, int months, QDate limit) {
  const int firstDay = first.day();
  const bool onMonthEnds = firstDay == 31 || IsEndOfFebruary(first);
  QDate date = first;
  while (date <= limit) {
    date = date.addMonths(months);
    date = onMonthEnds ? EndOfMonth(date) : WithDay(date, qMin(firstDay, date.daysInMonth()));
  }
  return date;
}

/// Two payments a month: a pair's first date, and its partner half a month later.
class SemiMonthlySchedule {
 public:
  explicit SemiMonthlySchedule(QDate first) : First(first) {}

  Occurrences Around(QDate startOfWeek) const {
    QDate date = First;
    QDate previous;
    while (date <= startOfWeek) previous = std::exchange(date, MonthStep(date));

    // The pair that began before this week may still have its second payment to come.
    Occurrences dates;
    if (previous.isValid()) {
      if (startOfWeek.daysTo(date) > 14) {
        date = previous;
      } else {
        dates.append(NextSemiMonthlyDate(previous));
      }
    }
    const QDate next = MonthStep(date);
    const QDate partner = NextSemiMonthlyDate(date);
    dates << date << partner << next << PartnerStep(partner) << MonthStep(next);
    return dates;
  }

 private:
  static QDate OneMonthLater(QDate date) {
    return date.day() >= 30 ? EndOfMonth(date.addMonths(1)) : date.addMonths(1);
  }

  /// From a pair's first date to the first date of the next pair.
  QDate MonthStep(QDate date) const {
    const QDate later = OneMonthLater(date);
    if (!IsEndOfFebruary(date)) return later;
    if (First.month() == February || First.day() >= 30) return EndOfMonth(later);
    return WithDay(later, First.day());
  }

  /// From a pair's second date to the second date of the next pair.
  QDate PartnerStep(QDate date) const {
    const QDate later = OneMonthLater(date);
    if (IsEndOfFebruary(date) && First.day() == 14) return WithDay(later, 29);
    if (IsEndOfFebruary(date) && First.day() == 15) return EndOfMonth(later);
    return later;
  }

  QDate First;
};

Occurrences OccurrencesOf(const WeekCalendar& weeks, QDate date, FrequencyCode frequency) {
  const QDate sunday = weeks.StartOfWeek();
  switch (frequency) {
    using enum FrequencyCode;
    case OneTime:
      return {date};
    case Weekly:
      return EveryFewDays(weeks, date, 7);
    case BiWeekly:
      return EveryFewDays(weeks, date, 14);
    case SemiMonthly:
      return SemiMonthlySchedule(date).Around(sunday);
    case Monthly:
      date = RollForwardMonthly(date, 1, sunday);
      return {date, date.addMonths(1)};
    case BiMonthly:
      return {RollForwardMonthly(date, 2, sunday)};
    case Quarterly:
      return {RollForward(date, 3, sunday)};
    case SemiAnnually:
      return {RollForward(date, 6, sunday)};
    case Annually:
      return {RollForward(date, 12, sunday)};
  }
  return {};
}

}  // namespace

WeekAmounts SpreadPayment(const WeekCalendar& weeks, QDate date, FrequencyCode frequency,
                          Money amount) {
  WeekAmounts amounts{};
  if (date.isNull()) return amounts;
  for (const QDate occurrence : OccurrencesOf(weeks, date, frequency)) {
    if (const auto column = weeks.ColumnOf(occurrence)) amounts[*column] += amount;
  }
  return amounts;
}

QDate NextSemiMonthlyDate(QDate date) {
  const int day = date.day();
  if (day < 15) return WithDay(date, qMin(day + 15, date.daysInMonth()));
  if (day == 15) return EndOfMonth(date);
  return WithDay(date.addMonths(1), day >= 30 || IsEndOfFebruary(date) ? 15 : day - 15);
}

}  // namespace parvenzo
