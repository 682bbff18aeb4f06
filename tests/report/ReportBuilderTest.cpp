/*
 * Checks the report's figures and period text without a window. Report builds the sheet from
 * project data for a given day and returns its lines as text, so a test compares whole rows of
 * seven week columns. The first column is what is left of the current week after that day.
 */
#include "report/ReportBuilder.h"
#include "support/ReportFixture.h"

namespace parvenzo {
namespace {

using enum FrequencyCode;
using testing::Contains;
using testing::ElementsAre;

QStringList Report(const ProjectData& data, QDate asOf = Wednesday, bool uk = false) {
  const RegionalFormats formats;
  return LinesOf(BuildReportSheet(ReportTemplate::Full(), {data, WeekCalendar(asOf), formats, uk}));
}

TEST(ReportBuilder, TotalsEverySectionAndCarriesEachWeekIntoTheNext) {
  ProjectData data;
  data.Project.AdjustedBeginningBalance = 1000;
  data.Project.ReceiptAdjustments[0] = 1;
  data.Project.ExpenseAdjustments[1] = -2;
  data.Project.PayableAdjustments[6] = 3;
  // Past falls on the report day itself and Late after the period, so neither counts. The blank
  // row between the others does not end the list: 50 and 25 make 75 in the second week.
  data.ReceiptItems = {{{"Past", Wednesday, 999},
                        {"", Day("2026-12-20"), 50},
                        {},
                        {"", Day("2026-12-26"), 25},
                        {"Late", Day("2027-01-31"), 999}}};
  // Every two weeks from 12/4 gives 12/18, 1/1, 1/15 and 1/29, hence columns 1, 3, 5 and 7. Rent
  // falls due in the period just once, on 1/1.
  data.Expenses = {{{"Wages", Day("2026-12-04"), BiWeekly, 100},
                    {"Undated", {}, Weekly, 999},
                    {"Far", Day("2027-06-01"), Annually, 999},
                    {},
                    {"Rent", Day("2026-11-01"), Monthly, 300}}};
  // An overdue bill goes into the current week. " Oak" joins Oak because leading blanks are
  // ignored, but OAK keeps its own row. Unlike the lists above, this one ends at its first blank
  // entry.
  data.OpenBills = {{{"Oak", {}, 10, "1", Day("2026-12-01")},
                     {"OAK", {}, 20, "2", Day("2027-01-30")},
                     {"Far", {}, 999, "3", Day("2027-01-31")},
                     {" Oak", {}, 900, "4", Day("2027-01-03")},
                     {},
                     {"Beyond the end", {}, 999, "5", Saturday}}};
  // First week: 1,000 + 0 + 1 = 1,001, less 100 is 901, less 10 is 891, which begins the second
  // week. Net movement is ending minus beginning cash, 891 - 1,000 = -109, and appears for uk
  // alone.
  EXPECT_THAT(
      Report(data, Wednesday, /*uk=*/true),
      ElementsAre("Cash:",  //
                  "Beginning Cash 1,000 891 968 568 -332 -432 -432",
                  "Cash Receipts 0 75 0 0 0 0 0",  //
                  "Adjustments 1 0 0 0 0 0 0", "Total Cash 1,001 966 968 568 -332 -432 -432",
                  "Business Expenses:",           //
                  "Wages 100 0 100 0 100 0 100",  //
                  "Rent 0 0 300 0 0 0 0",         //
                  "Adjustments 0 -2 0 0 0 0 0", "Total Business Expenses 100 -2 400 0 100 0 100",
                  "Cash Available for Disbursement 901 968 568 568 -432 -432 -532",
                  "Accounts Payable:",     //
                  "Oak 10 0 0 900 0 0 0",  //
                  "OAK 0 0 0 0 0 0 20",    //
                  "Adjustments 0 0 0 0 0 0 3", "Total Accounts Payable 10 0 0 900 0 0 23",
                  "Ending Cash Balance 891 968 568 -332 -432 -432 -555",
                  "Net Cash Movement -109 77 -400 -900 -100 0 -123"));
  EXPECT_THAT(Report(data).last(), HasText("Ending Cash Balance"));
  // On Saturday nothing of the current week is left, so the overdue 10 moves to the second column
  // while the 900 stays.
  EXPECT_THAT(Report(data, Saturday), Contains("Oak 0 10 0 900 0 0 0"));
}

TEST(ReportBuilder, SaysNoneForAnEmptySection) {
  // Two rows, for expenses and payables; receipts keep their own row with zeros.
  EXPECT_THAT(Report({}), Contains("None 0 0 0 0 0 0 0").Times(2));
}

TEST(ReportBuilder, SumsBeyondWhatOneAmountCanHold) {
  ProjectData data;
  // Each amount fits in 32 bits but the sum does not: 602,000,000,000 is 301 entries of
  // 2,000,000,000.
  data.Expenses.fill({"Big", Saturday, OneTime, 2'000'000'000});
  EXPECT_THAT(Report(data), Contains("Total Business Expenses 602,000,000,000 0 0 0 0 0 0"));
}

TEST(ReportBuilder, WritesThePeriodInTheRegionsOrder) {
  const struct {
    const char *Locale, *AsOf;
    bool UK;
    // The period starts the day after AsOf. The year is written once if both ends share it,
    // otherwise twice. The region decides the order of day and month, the UK flag the currency
    // note.
    const char* Period;
  } cases[] = {{"en_US", "2009-12-23", false, "December 24, 2009 through February 06, 2010"},
               {"en_US", "2010-03-10", false, "March 11 through April 24, 2010"},
               {"en_GB", "2009-12-23", false, "24 December, 2009 through 06 February, 2010"},
               {"en_GB", "2010-03-10", true,
                "11 March through 24 April, 2010    (Numbers shown are in £'s)"}};
  const ProjectData data;
  for (const auto& c : cases) {
    const RegionalFormats formats{QLocale(c.Locale)};
    EXPECT_EQ(PeriodText(ReportTemplate::Full(), {data, WeekCalendar(Day(c.AsOf)), formats, c.UK}),
              c.Period);
  }
}

}  // namespace
}  // namespace parvenzo
