/*
 * Formats and parses amounts and dates for one locale. The constructor probes the locale with
 * sample values and keeps the separator, order and symbol that the later calls rely on. Typed
 * numbers pass through `PlainNumberText` and dates through `DigitGroups`, so that other scripts'
 * digits become ASCII ones first. `ParseWrittenDate` turns a named month into its number and
 * leaves the rest to `ParseDate`. Text that cannot be read gives nullopt.
 */
#include "core/RegionalFormats.h"

#include <QRegularExpression>
#include <QStringList>

namespace parvenzo {
namespace {

constexpr char32_t MinusSign = 0x2212;

QLocale English() {
  return {QLocale::English, QLocale::UnitedStates};
}

// Picks the year from `baseYear` to `baseYear` + 99 that ends in the two digits. With base 1977,
// 27 gives 1977 + 50 = 2027 and 80 gives 1977 + 3 = 1980. Adding 100 keeps the remainder from
// going negative.
int FullYear(int twoDigits, int baseYear) {
  return baseYear + (twoDigits - baseYear % 100 + 100) % 100;
}

/// Without outer white space and direction marks, and with digits and minus as ASCII has them.
QString PlainNumberText(const QString& text) {
  QString plain;
  // Goes by whole code points, because some scripts have digits that take two UTF-16 units.
  for (const char32_t character : text.toUcs4()) {
    if (QChar::isDigit(character)) {
      plain += QString::number(QChar::digitValue(character));
    } else if (character == MinusSign) {
      plain += u'-';
    } else if (QChar::category(character) != QChar::Other_Format) {
      plain += QChar::fromUcs4(character);
    }
  }
  // This also turns no-break spaces into plain ones, at which `ParseAmount` splits the groups.
  return plain.simplified();
}

/// "1", "234", "567" can be a number's groups; "0", "500" and "12", "50" cannot.
bool AreThousands(const QStringList& groups) {
  static const QRegularExpression thousands("^[-+]?[1-9][0-9]{0,2}( [0-9]{2,3})* [0-9]{3}$");
  return thousands.match(groups.join(u' ')).hasMatch();
}

/// The runs of digits in a text; none when it also holds a letter.
QStringList DigitGroups(const QString& text) {
  QString spaced;
  for (const QChar character : text) {
    if (character.isLetter()) return {};
    spaced += character.isDigit() ? QString::number(character.digitValue()) : QString(u' ');
  }
  return spaced.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

// The members are set in the order in which the class declares them, and that order matters: the
// probes read `Locale`, and `BuildDateFormat` also reads `DateSeparator`.
RegionalFormats::RegionalFormats(const QLocale& locale)
    : Locale(locale.language() == QLocale::C ? English() : locale),
      DateSeparator(GetDateSeparator()),
      DateFormat(BuildDateFormat()),
      Symbol(GetCurrencySymbol()) {}

QString RegionalFormats::GetDateSeparator() const {
  const QString sample = FormatShortDate(QDate(1980, 11, 11));
  for (const QChar separator : {u'-', u'/', u'.'}) {
    if (sample.contains(separator)) return separator;
  }
  // With day and month both 11, a text that starts with either has its separator at index 2.
  return sample.size() > 2 && !sample[2].isDigit() ? QString(sample[2]) : "/";
}

QString RegionalFormats::BuildDateFormat() const {
  // 31 can only be the day. A region that writes the year first counts as month first.
  const bool dayFirst = PlainNumberText(FormatShortDate(QDate(2000, 12, 31))).startsWith("31");
  return (dayFirst ? QStringList{"d", "m", "yy"} : QStringList{"m", "d", "yy"}).join(DateSeparator);
}

QString RegionalFormats::GetCurrencySymbol() const {
  const QString hundred = PlainNumberText(Locale.toCurrencyString(100));
  if (!hundred.startsWith(u'1')) return hundred.left(1);
  const QString symbol = Locale.currencySymbol();
  return symbol.isEmpty() ? Locale.currencySymbol(QLocale::CurrencyIsoCode) : symbol;
}

QString RegionalFormats::FormatAmount(qint64 amount) const {
  // Some regions have a minus of their own, which amount boxes and spreadsheets do not take.
  QString text = Locale.toString(amount).replace(Locale.negativeSign(), "-");

  // Where 1234 goes without a separator, Qt also leaves out the first one of 1.234.567.
  const qsizetype firstDigit = amount < 0 ? 1 : 0;
  // For 1234567 Qt may give "1234.567": the separator is at 4, so the missing one goes to 4 - 3 =
  // 1. "234.567" gives 0 and a text without separators a negative index, so both stay as they are.
  const qsizetype missed = text.indexOf(Locale.groupSeparator()) - 3 * Locale.zeroDigit().size();
  return missed > firstDigit ? text.insert(missed, Locale.groupSeparator()) : text;
}

QString RegionalFormats::FormatAmount(Decimal amount) const {
  const qint64 fraction = qAbs(amount.TenThousandths % Decimal::Scale);
  const qint64 whole = amount.TenThousandths / Decimal::Scale;
  if (fraction == 0) return FormatAmount(whole);

  // 500 becomes "0500" and then "05". Without the padding, 1.05 would come out as 1.5.
  QString places = QString::number(fraction).rightJustified(4, u'0');
  if (places.endsWith("00")) places.chop(2);
  // Taken from the full amount, because the whole part of -0.50 is 0 and has no sign.
  const QString sign = amount.TenThousandths < 0 ? "-" : "";
  return sign + FormatAmount(qAbs(whole)) + Locale.decimalPoint() + places;
}

std::optional<Decimal> RegionalFormats::ParseAmount(const QString& text) const {
  QString plain = PlainNumberText(text);
  if (plain.endsWith(u'-')) plain = u'-' + plain.chopped(1);

  QStringList parts = plain.split(Locale.decimalPoint());
  if (parts.size() > 2) return std::nullopt;
  const QStringList groups = parts.first().replace(Locale.groupSeparator(), " ").split(u' ');
  // Where the point separates thousands, "1.234" becomes "1 234" and passes, while "12.50" becomes
  // "12 50" and is refused.
  if (groups.size() > 1 && !AreThousands(groups)) return std::nullopt;
  parts.first() = groups.join("");
  // The region's own separators are gone by now. A point still left would be taken for the decimal
  // point after the join below.
  if (parts.first().contains(u'.')) return std::nullopt;
  return ParseDecimal(parts.join(u'.').toStdString());
}

QString RegionalFormats::JoinDate(QDate date, const QString& year) const {
  if (date.isNull()) return {};
  QStringList parts{QString::number(date.month()), QString::number(date.day()), year};
  if (IsDayFirst()) parts.swapItemsAt(0, 1);
  return parts.join(DateSeparator);
}

QString RegionalFormats::FormatDate(QDate date) const {
  return JoinDate(date, QString::number(date.year() % 100).rightJustified(2, u'0'));
}

QString RegionalFormats::FormatDate(QDate date, int baseYear) const {
  // With base 1977, "27" reads back as 2027 and suffices, but "60" would read back as 2060, so
  // 1960 is written in full.
  if (FullYear(date.year() % 100, baseYear) == date.year()) return FormatDate(date);
  return JoinDate(date, QString::number(date.year()).rightJustified(4, u'0'));
}

std::optional<QDate> RegionalFormats::ParseDate(const QString& text, int baseYear) const {
  QStringList parts = DigitGroups(text);
  if (parts.size() != 3) return std::nullopt;

  // Into the order month, day, year.
  if (parts[0].size() == 4) {
    parts.move(0, 2);
  } else if (IsDayFirst()) {
    parts.swapItemsAt(0, 1);
  }
  if (parts[2].size() != 2 && parts[2].size() != 4) return std::nullopt;
  const int year = parts[2].size() == 2 ? FullYear(parts[2].toInt(), baseYear) : parts[2].toInt();

  // The project data file has no use for dates before 1900.
  const QDate date(year, parts[0].toInt(), parts[1].toInt());
  return date.isValid() && year >= 1900 ? std::optional(date) : std::nullopt;
}

std::optional<QDate> RegionalFormats::ParseWrittenDate(const QString& text, int baseYear) const {
  if (const auto date = ParseDate(text, baseYear)) return date;

  QStringList words =
      QString(text).replace(u',', u' ').replace(u'-', u' ').simplified().split(u' ');
  if (words.size() != 3) return std::nullopt;
  if (words[0].front().isDigit()) words.swapItemsAt(0, 1);

  const auto isNamed = [&name = words[0]](const QLocale& locale, int month) {
    return name.compare(locale.monthName(month, QLocale::ShortFormat), Qt::CaseInsensitive) == 0 ||
           name.compare(locale.monthName(month, QLocale::LongFormat), Qt::CaseInsensitive) == 0;
  };
  for (int month = 1; month <= 12; ++month) {
    if (!isNamed(English(), month) && !isNamed(Locale, month)) continue;
    words[0] = QString::number(month);
    // `ParseDate` swaps the first two parts in a day-first region, so they must go in that way
    // round.
    if (IsDayFirst()) words.swapItemsAt(0, 1);
    return ParseDate(words.join(u' '), baseYear);
  }
  return std::nullopt;
}

QString RegionalFormats::FormatShortDate(QDate date) const {
  return Locale.toString(date, QLocale::ShortFormat);
}

QString RegionalFormats::FormatLongDate(QDate date, bool withYear) const {
  const QString dayAndMonth = IsDayFirst() ? "dd MMMM" : "MMMM dd";
  return Locale.toString(date, withYear ? dayAndMonth + ", yyyy" : dayAndMonth);
}

QString RegionalFormats::FormatTime(QTime time) const {
  return English().toString(time, "hh:mm AP");
}

QString WeekHeading(const WeekCalendar& weeks, int column, const RegionalFormats& formats) {
  return column == 0 ? "Current Week" : formats.FormatDate(weeks.FirstDayOf(column));
}

}  // namespace parvenzo
