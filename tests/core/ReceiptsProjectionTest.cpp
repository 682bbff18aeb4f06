/*
 * Checks how six weekly receipt amounts are projected, first from bare weekly sums and then
 * through a started application that talks to a fake host. The fixture starts the application and
 * ticks the accounts that count as the user's own. Some tests let the fake host answer from its
 * books, others give it a canned report made of Row texts. The outcome is read from
 * App.ProjectedReceipts, the stored LastProjectedWeek and the log of requests.
 */
#include "core/ReceiptsProjection.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using enum ReceiptsMethod;

constexpr char Detail[] = "CustomDetailReportQuery";

// The ids 3 to 6 follow the order of TxnType, Amount, SplitAccount and Date in the query's
// IncludeColumn list. An empty value leaves its column out, which is how a row without a date or a
// split account is made.
QByteArray Row(const QByteArray& type, const QByteArray& amount, const QByteArray& date,
               const QByteArray& split = "") {
  const auto column = [](char id, const QByteArray& value) -> QByteArray {
    return value.isEmpty() ? "" : QByteArray("<ColData colID='") + id + "' value='" + value + "'/>";
  };
  return "<DataRow>" + column('3', type) + column('4', amount) + column('5', split) +
         column('6', date) + "</DataRow>";
}

// Give six texts that ParseDecimal can read: a missing one would be a null pointer, and the parsed
// result is used unchecked.
ReceiptsHistory History(const std::array<const char*, 6>& sums) {
  ReceiptsHistory history;
  std::ranges::transform(sums, history.begin(), [](auto sum) { return *ParseDecimal(sum); });
  return history;
}

// The weighted value moves halfway towards each later week. For 600 followed by zeros it goes 300,
// 150, 75, 37, 18, losing the odd half on the way, whereas a single division by 32 gives 18.75 and
// would round to 19.
TEST(ProjectReceipts, RoundsItsRunningValuesAfterEveryWeek) {
  const struct {
    std::array<const char*, 6> Sums;
    Money Mean, Weighted;
  } cases[] = {{{"100.50", "200.50", "0", "0", "0", "0"}, 50, 9},
               {{"1", "2", "3", "4", "5", "6"}, 3, 5},
               {{"0", "0", "0", "0", "0", "600"}, 100, 300},
               {{"600", "0", "0", "0", "0", "0"}, 100, 18},
               {{".6", ".6", ".6", ".6", ".6", ".6"}, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_THAT(*ProjectReceipts(History(c.Sums), Average), testing::Each(c.Mean));
    EXPECT_THAT(*ProjectReceipts(History(c.Sums), WeightedAverage), testing::Each(c.Weighted));
  }
  // Both halves go to the even neighbour, 100 and 200. A week of 3,000,000,000 makes the whole
  // projection fail.
  EXPECT_EQ(*ProjectReceipts(History(cases[0].Sums), LastSixWeeks), (ProjectedAmounts{100, 200}));
  EXPECT_FALSE(ProjectReceipts(History({"3000000000", "0", "0", "0", "0", "0"}), LastSixWeeks));
}

class ReceiptsProjectionTest : public CoreTest {
 protected:
  void StartAndTick(std::initializer_list<int> ticked) {
    ASSERT_TRUE(Start());
    for (const int slot : ticked) App.Data.HostAccounts[slot].UseForBeginningBalance = true;
    // Start sends queries of its own, so the log is emptied after it.
    Tallymoor.Requests.clear();
  }
};

TEST_F(ReceiptsProjectionTest, AsksOnceForTheSelectedAccountsOverTheMethodsPeriod) {
  // The id holds characters that must be escaped in XML, and all 43 characters have to reach the
  // request.
  const QString longId = "<&>" + QString(40, u'7');
  Tallymoor.Books.Accounts[2].Id = longId;
  // The amount counts ten-thousandths, so this payment is 60.
  Tallymoor.Books.Transactions << tallymoor::Transaction{longId, Day("2025-12-21"), "Payment",
                                                         600'000};
  StartAndTick({0, 1, 2});

  ASSERT_TRUE(ComputeReceiptsProjection(App, LastSixWeeks));
  EXPECT_EQ(App.ProjectedReceipts, (ProjectedAmounts{100, 200, 300, 400, 500, 600}));
  // The first projected week begins on Sunday 2026-12-20, so the sixth begins on 2027-01-24.
  EXPECT_EQ(App.Data.Project.LastProjectedWeek, Day("2027-01-24"));
  // The period is the six full weeks before the current one, Sunday to Saturday, 42 days. Slot 0
  // adds no ListID although it is ticked.
  QByteArray expected = R"(<?xml version="1.0"?>
<?tzxml version="2.0"?>
<TZXML>
<!-- onError may be set to continueOnError or stopOnError-->
<TZXMLMsgsRq onError="continueOnError">
<CustomDetailReportQueryRq requestID = "1.0">
<CustomDetailReportType>CustomTxnDetail</CustomDetailReportType>
<ReportPeriod>
<FromReportDate>2026-11-01</FromReportDate>
<ToReportDate>2026-12-12</ToReportDate>
</ReportPeriod>
<ReportAccountFilter>
<ListID>A-2</ListID>
<ListID>&lt;&amp;&gt;7777777777777777777777777777777777777777</ListID>
</ReportAccountFilter>
<SummarizeRowsBy>Account</SummarizeRowsBy>
<IncludeColumn>TxnNumber</IncludeColumn>
<IncludeColumn>TxnType</IncludeColumn>
<IncludeColumn>Amount</IncludeColumn>
<IncludeColumn>SplitAccount</IncludeColumn>
<IncludeColumn>Date</IncludeColumn>
</CustomDetailReportQueryRq>
</TZXMLMsgsRq>
</TZXML>
)";
  EXPECT_THAT(Tallymoor.Requests, testing::ElementsAre(expected.replace("\n", "\r\n")));

  // Last year's weeks lie 52 weeks back: the week of 2026-12-20 takes the 60 paid on 2025-12-21,
  // and the sixth ends on 2026-01-31.
  ASSERT_TRUE(ComputeReceiptsProjection(App, SamePeriodLastYear));
  EXPECT_EQ(App.ProjectedReceipts, ProjectedAmounts{60});
  EXPECT_THAT(Tallymoor.Requests.last(), HasText("<ToReportDate>2026-01-31<"));
  ASSERT_TRUE(ComputeReceiptsProjection(App, AverageOfLastYear));
  EXPECT_THAT(App.ProjectedReceipts, testing::Each(10));
}

TEST_F(ReceiptsProjectionTest, CountsOnlyMoneyThatComesInFromOutside) {
  const QByteArray longName(40, 'n');
  Tallymoor.Books.Accounts << tallymoor::Account{"A-8", longName, "", "Bank"};
  StartAndTick({0, 1, 6});
  Tallymoor.Answer(
      Detail,
      Response(Detail, Row("Payment", "1", "2026-11-01") + Row("Sales Receipt", "2", "2026-11-07") +
                           Row("Deposit", "999", "") + Row("Deposit", "4", "2026-11-08") +
                           Row("Deposit", "-50", "2026-11-08") + Row("Check", "500", "2026-11-08") +
                           Row("Transfer", "999", "2026-11-15", " CHECKING") +
                           Row("Transfer", "999", "2026-11-15", longName) +
                           Row("Transfer", "10", "2026-11-22", "Savings") +
                           Row("Transfer", "20", "2026-11-22", "Undeposited Funds") +
                           Row("Transfer", "40", "2026-11-22", "Unknown") +
                           Row("Deposit", "999", "2026-10-31") + Row("Deposit", "8", "2026-12-12") +
                           Row("Deposit", "999", "2026-12-13")));
  ASSERT_TRUE(ComputeReceiptsProjection(App, LastSixWeeks));
  // Week one is 1 + 2, without the undated deposit. Negative deposits and checks add nothing to
  // the 4. Transfers from ticked accounts leave week three at 0, whatever the case or leading
  // space of the name, while the other three make 70. The rows of 10-31 and 12-13 miss the period
  // by one day.
  EXPECT_EQ(App.ProjectedReceipts, (ProjectedAmounts{3, 4, 0, 70, 0, 8}));
}

TEST_F(ReceiptsProjectionTest, ChangesNothingWithoutAHistory) {
  StartAndTick({0});
  // The fives are a marker that shows whether a call has written anything.
  App.ProjectedReceipts.fill(5);
  // With slot 0 alone there is nothing to ask for, which counts as success.
  EXPECT_TRUE(ComputeReceiptsProjection(App, Average));
  EXPECT_THAT(Tallymoor.Requests, testing::IsEmpty());

  App.Data.HostAccounts[1].UseForBeginningBalance = true;
  // In turn: no answer, XML that breaks off, an error status, and a day that November does not
  // have.
  const Result<QByteArray> answers[] = {Failure{"Gone"}, QByteArray("<TZXML"),
                                        Response(Detail, "", "Error"),
                                        Response(Detail, Row("Deposit", "1", "2026-11-31"))};
  for (const auto& answer : answers) {
    Tallymoor.Answer(Detail, answer);
    EXPECT_FALSE(ComputeReceiptsProjection(App, Average));
  }
  EXPECT_THAT(App.ProjectedReceipts, testing::Each(5));
  EXPECT_TRUE(App.Data.Project.LastProjectedWeek.isNull());
}

}  // namespace
}  // namespace parvenzo
