/*
 * Tests how a repeating payment is spread over seven week columns. The first test compares chosen
 * dates with expected patterns, and the second checks semi-monthly payments against a plain count
 * of dates over many as-of days. In both, a payment counts only after the as-of date and up to the
 * end of the seventh week, with weeks running from Sunday to Saturday.
 */
#include "core/DateFunctions.h"
#include "support/Values.h"

namespace parvenzo {
namespace {

using enum FrequencyCode;

/// The number of payments in each column, as seven digits.
QString Payments(QDate asOf, QDate first, FrequencyCode frequency) {
  QString digits;
  // Each payment is 100, so a column's sum divided by 100 is its number of payments. One digit per
  // column keeps the pattern readable.
  for (const qint64 sum : SpreadPayment(WeekCalendar(asOf), first, frequency, 100)) {
    digits += QString::number(sum / 100);
  }
  return digits;
}

// On 16 December 2026 the columns run from 13 December to 30 January. A payment on the 17th is in
// the first column, one on the 16th is in none, and 31 January is a day too late. As an example of
// a month's end, 30 December 2022 every two months gives 28 February and then 30 April 2023, the
// Sunday that opens the fifth column; 28 April would be in the fourth.
TEST(SpreadPayment, PutsEachPaymentInItsWeek) {
  const struct {
    const char *AsOf, *First;
    FrequencyCode Frequency;
    const char* Expected;
  } cases[] = {
      {"2026-12-16", "2026-12-17", OneTime, "1000000"},
      {"2026-12-16", "2026-12-16", OneTime, "0000000"},
      {"2026-12-16", "2027-01-30", OneTime, "0000001"},
      {"2026-12-16", "2027-01-31", OneTime, "0000000"},
      {"2026-12-16", "", Weekly, "0000000"},
      {"2026-12-16", "2026-12-14", Weekly, "0111111"},
      {"2026-12-13", "1990-01-01", Weekly, "1111111"},
      {"2026-12-19", "2026-12-12", Weekly, "0111111"},
      {"2026-12-16", "2026-11-30", BiWeekly, "0010101"},
      {"2026-12-16", "2026-10-31", Monthly, "0010000"},
      {"2026-12-16", "2026-08-30", Monthly, "0010001"},
      {"2026-12-16", "2026-12-20", Monthly, "0100010"},
      {"2027-02-03", "2026-12-31", Monthly, "0000100"},
      // These three fall on a Sunday only if the day comes back after February.
      {"2025-03-05", "2024-11-30", Monthly, "0000100"},
      {"2024-03-06", "2023-02-28", Monthly, "0000100"},
      {"2023-04-05", "2022-12-30", BiMonthly, "0000100"},
      {"2026-12-16", "2026-09-15", Quarterly, "0000000"},
      {"2026-12-16", "2026-10-05", Quarterly, "0001000"},
      {"2026-12-16", "2026-07-10", SemiAnnually, "0000100"},
      {"2026-12-16", "2026-10-05", SemiAnnually, "0000000"},
      {"2026-12-16", "2026-07-10", Annually, "0000000"},
      {"2026-12-16", "2025-12-25", Annually, "0100000"},
      {"2026-12-16", "2026-11-05", SemiMonthly, "0101010"},
      {"2026-12-16", "2026-12-01", SemiMonthly, "0010100"},
      {"2026-12-16", "2026-12-31", SemiMonthly, "0010100"},
      {"2026-12-16", "2026-11-27", SemiMonthly, "0010101"},
      {"2027-02-03", "2027-01-13", SemiMonthly, "0100110"},
      {"2027-02-03", "2027-01-14", SemiMonthly, "0010101"},
      {"2027-03-03", "2026-11-30", SemiMonthly, "0010101"},
      // The third pair's first payment, and the second payment of the pair before this week.
      {"2026-12-16", "2026-11-28", SemiMonthly, "0010101"},
      {"2027-02-14", "2027-01-31", SemiMonthly, "1010101"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Payments(Day(c.AsOf), Day(c.First), c.Frequency), c.Expected)
        << FrequencyNames[static_cast<int>(c.Frequency)] << " from " << c.First << " on " << c.AsOf;
  }
}

TEST(SpreadPayment, NeverDropsOrDoublesASemiMonthlyPayment) {
  // Days up to 27 exist in every month, so addMonths never has to shorten a date here.
  for (int day = 1; day <= 27; ++day) {
    const QDate first(2026, 7, day);
    for (QDate asOf(2026, 12, 1); asOf < QDate(2028, 4, 1); asOf = asOf.addDays(1)) {
      const WeekCalendar weeks(asOf);
      WeekAmounts expected{};
      // 24 months from July 2026 reach June 2028, past the seven weeks of the last as-of date, 31
      // March 2028. Each month adds its own date and the second date of its pair.
      for (int month = 0; month < 24; ++month) {
        for (const QDate date :
             {first.addMonths(month), NextSemiMonthlyDate(first.addMonths(month))}) {
          // A date outside the seven columns gives no column and is not counted. The amount below
          // is 1, so sums and counts are the same number.
          if (const auto column = weeks.ColumnOf(date)) ++expected[*column];
        }
      }
      ASSERT_EQ(SpreadPayment(weeks, first, SemiMonthly, 1), expected)
          << "day " << day << " on " << testing::PrintToString(asOf);
    }
  }
}

}  // namespace
}  // namespace parvenzo
