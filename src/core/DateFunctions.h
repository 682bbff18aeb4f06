#pragma once

#include "core/Decimal.h"
#include "core/FrequencyCode.h"
#include "core/WeekCalendar.h"

namespace parvenzo {

/// What a payment that is first made on `date`, and then as often as `frequency` says, comes to in
/// each column. Payments on or before the as-of date count nowhere; no date gives seven zeros.
WeekAmounts SpreadPayment(const WeekCalendar& weeks, QDate date, FrequencyCode frequency,
                          Money amount);

/// The second date of a twice-a-month pair that begins on `date`.
QDate NextSemiMonthlyDate(QDate date);

}  // namespace parvenzo
