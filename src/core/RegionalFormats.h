#pragma once

#include <QDate>
#include <QLocale>

#include <optional>

#include "core/Decimal.h"
#include "core/WeekCalendar.h"

namespace parvenzo {

/// How amounts and dates are written and typed in the user's region.
class RegionalFormats {
 public:
  /// The C locale, which has no regional habits, counts as American English.
  explicit RegionalFormats(const QLocale& locale = QLocale::c());

  const QString& CurrencySymbol() const { return Symbol; }

  /// With thousands separators and a leading minus.
  QString FormatAmount(qint64 amount) const;
  /// The same, followed by the decimals where there are any.
  QString FormatAmount(Decimal amount) const;
  /// Nothing unless the text is one number. Thousands separators must stand where they can belong,
  /// so that a point typed in a region that groups with points is not read as a hundredfold.
  std::optional<Decimal> ParseAmount(const QString& text) const;

  /// "1/3/27", with the region's separator and its order of day and month.
  QString FormatDate(QDate date) const;
  /// The same, but with the whole year where two digits would be read back as another.
  QString FormatDate(QDate date, int baseYear) const;
  /// Reads day, month and year in the region's order, or with a four-digit year first. A two-digit
  /// year lies in the hundred that begins with `baseYear`.
  std::optional<QDate> ParseDate(const QString& text, int baseYear) const;

  /// Also reads dates that name their month, in the region's language or in English.
  std::optional<QDate> ParseWrittenDate(const QString& text, int baseYear) const;

  QString FormatShortDate(QDate date) const;
  /// With the month's full name: "March 06, 2027" or "06 March, 2027".
  QString FormatLongDate(QDate date, bool withYear) const;
  /// Hours and minutes, with AM or PM.
  QString FormatTime(QTime time) const;

 private:
  bool IsDayFirst() const { return DateFormat.startsWith(u'd'); }
  QString GetDateSeparator() const;
  QString BuildDateFormat() const;
  QString GetCurrencySymbol() const;
  QString JoinDate(QDate date, const QString& year) const;

  QLocale Locale;
  QString DateSeparator;
  /// "m", "d" and "yy" joined by the separator, the day first where the region writes it first.
  QString DateFormat;
  QString Symbol;
};

/// "Current Week", or the date of the Sunday that begins the column's week.
QString WeekHeading(const WeekCalendar& weeks, int column, const RegionalFormats& formats);

}  // namespace parvenzo
