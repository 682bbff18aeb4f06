/*
 * Checks that dates and amounts are written and read by the customs of a region, which is given as
 * a QLocale. Formatting and parsing are tested against each other, so that a text the program
 * shows can be typed back in. Reading is strict: a text with misplaced separators or an impossible
 * date gives no value.
 */
#include "core/RegionalFormats.h"
#include "support/Values.h"

namespace parvenzo {
namespace {

RegionalFormats In(const char* locale) {
  return RegionalFormats(QLocale(locale));
}

TEST(RegionalFormats, FollowTheRegion) {
  // The year comes last with two digits in each row, even for Sweden, which keeps its hyphens and
  // puts the month before the day.
  const struct {
    const char *Locale, *Date, *Symbol, *Amount;
  } regions[] = {
      {"C", "1/3/27", "$", "-1,234,567"},
      {"en_GB", "3/1/27", "£", "-1,234,567"},
      {"de_DE", "3.1.27", "€", "-1.234.567"},
      {"es_ES", "3/1/27", "€", "-1.234.567"},
      {"sv_SE", "1-3-27", "kr", "-1\u00A0234\u00A0567"},
  };
  for (const auto& region : regions) {
    SCOPED_TRACE(region.Locale);
    const RegionalFormats formats = In(region.Locale);
    EXPECT_EQ(formats.CurrencySymbol(), region.Symbol);
    EXPECT_EQ(formats.FormatDate(Day("2027-01-03")), region.Date);
    EXPECT_EQ(formats.ParseDate(region.Date, 2000), Day("2027-01-03"));
    // A plain integer stands for whole units, while the number inside Decimal{} counts
    // ten-thousandths.
    EXPECT_EQ(formats.FormatAmount(-1'234'567), region.Amount);
    EXPECT_EQ(formats.ParseAmount(region.Amount), Decimal::FromWhole(-1'234'567));
  }
}

TEST(RegionalFormats, ReadBackEveryAmountThatTheyShowInEveryRegion) {
  // Reading takes only separators that stand in their places, so this checks the grouping too.
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const RegionalFormats formats(locale);
    // Runs from 12,345,678,901.2345 down to 0.0001, so each length of the whole part from eleven
    // digits to a lone zero is tried with both signs.
    for (qint64 size = 123'456'789'012'345; size > 0; size /= 10) {
      for (const Decimal amount : {Decimal{size}, Decimal{-size}}) {
        ASSERT_EQ(formats.ParseAmount(formats.FormatAmount(amount)), amount)
            << qPrintable(locale.name() + ": " + formats.FormatAmount(amount));
      }
    }
  }
}

TEST(RegionalFormats, NeverTakeADecimalMarkForAThousandsSeparator) {
  EXPECT_EQ(In("de_DE").ParseAmount("1.234,5"), Decimal{12'345'000});
  // Indian grouping has three digits at the end and two in each group before them.
  EXPECT_EQ(In("en_IN").ParseAmount("12,34,567"), Decimal::FromWhole(1'234'567));
  // In "0.500" the dot stands before three digits, as a separator would, but no grouped number
  // starts with a lone zero.
  const std::pair<const char*, const char*> doubtful[] = {{"de_DE", "12.50"}, {"de_DE", "0.500"},
                                                          {"fr_FR", "1.234"}, {"fr_FR", "12 50"},
                                                          {"en_US", "12,5"},  {"en_US", "1,2,345"}};
  for (const auto& [locale, text] : doubtful) EXPECT_FALSE(In(locale).ParseAmount(text)) << text;
  EXPECT_EQ(In("de_DE").FormatAmount(Decimal{-5'000}), "-0,50");
}

// A base of 1933 covers 1933 to 2032, so 32 becomes 2032 and 33 stays in 1933.
TEST(RegionalFormats, PlaceTwoDigitYearsInTheHundredFromTheBaseYear) {
  const RegionalFormats formats = In("en_US");
  EXPECT_EQ(formats.ParseDate("2/29/00", 2000), Day("2000-02-29"));
  EXPECT_EQ(formats.ParseDate("1/2/32", 1933), Day("2032-01-02"));
  EXPECT_EQ(formats.ParseDate("1/2/33", 1933), Day("1933-01-02"));
  EXPECT_EQ(formats.ParseDate("1-2-1999", 2000), Day("1999-01-02"));
  // Two digits would read back as 2099 from the base 2000, so the year is written in full.
  EXPECT_EQ(formats.FormatDate(Day("1999-01-02"), 2000), "1/2/1999");
  for (const char* text : {"2/30/27", "13/1/27", "1/2", "1/2/202", "1/2/27x", "1/2/1850"}) {
    EXPECT_FALSE(formats.ParseDate(text, 2000)) << text;
  }
}

TEST(RegionalFormats, ReadTheHostsReportDateInAnyRegion) {
  for (const char* locale : {"en_US", "de_DE"}) {
    // English month names must be understood under a German locale too. The base 1976 places the
    // year 26 in 2026.
    for (const char* text : {"Dec 3, 2026", "Dec 3, 26", "3 December 2026", "2026-12-03"}) {
      EXPECT_EQ(In(locale).ParseWrittenDate(text, 1976), Day("2026-12-03")) << locale << text;
    }
  }
}

}  // namespace
}  // namespace parvenzo
