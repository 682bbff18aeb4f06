/*
 * Sends XML requests straight to the RequestProcessor and checks the text of its answers. The
 * fixture opens a connection and then a session, whose ticket goes with each request. Ask() wraps
 * a bare request in the envelope, so the tests state just the part that differs. Tests may change
 * Tallymoor.Books after the fixture is built, and the answers follow.
 */
#include "host/RequestProcessor.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

class RequestProcessorTest : public testing::Test {
 protected:
  RequestProcessorTest() {
    EXPECT_TRUE(Processor.OpenConnection("1", "Test"));
    Ticket = *Processor.BeginSession("", 2);
  }

  // The version is a parameter so that a test can ask for an edition that these books are not,
  // such as "UK2.0". The result is dereferenced unchecked, so this is for use while the session is
  // open.
  QByteArray Ask(const QByteArray& request, const QByteArray& version = "2.0") {
    return *Processor.ProcessRequest(Ticket, "<?tzxml version=\"" + version +
                                                 "\"?><TZXML><TZXMLMsgsRq>" + request +
                                                 "</TZXMLMsgsRq></TZXML>");
  }

  // Declared before Processor, which is constructed from its Books and goes on reading them.
  TestHost Tallymoor;
  tallymoor::RequestProcessor Processor{Tallymoor.Books};
  QString Ticket;
};

// Broken XML, an empty request, an unknown query and reports without a type still get an answer,
// which carries the error. After EndSession the ticket is void and there is no answer at all.
TEST_F(RequestProcessorTest, AnswersWhatItCannotReadWithAnErrorStatus) {
  const auto isError = HasText(R"(statusSeverity="Error")");
  // A good request comes first, to show that the error text is not simply in every answer.
  EXPECT_THAT(Ask("<CompanyQueryRq/>"), testing::Not(isError));
  for (const char* request : {"<CompanyQueryRq>", "", "<InvoiceQueryRq/>",
                              "<GeneralSummaryReportQueryRq/>", "<CustomDetailReportQueryRq/>"}) {
    EXPECT_THAT(Ask(request), isError) << request;
  }
  EXPECT_THAT(Ask("<CompanyQueryRq/>", "UK2.0"), isError);

  EXPECT_TRUE(Processor.EndSession(Ticket));
  EXPECT_FALSE(Processor.ProcessRequest(Ticket, ""));
}

TEST_F(RequestProcessorTest, NumbersAccountsAndSplitsTheirTotalsOnlyInTheBalanceSheet) {
  // The balances are in ten-thousandths: 1.00 for the parent and -0.25 for its subaccount. The
  // account query gives the parent the sum, 0.75, under names without numbers. The balance sheet
  // lists the two amounts apart and puts the number before each level of the name.
  Tallymoor.Books.Accounts = {{"1", "Bank", "10", "Bank", "", true, 10'000},
                              {"2", "Bank:Sub", "11", "Bank", "", true, -2'500}};
  EXPECT_THAT(Ask("<AccountQueryRq/>"),
              testing::AllOf(HasText("<FullName>Bank:Sub<"), HasText("<TotalBalance>0.75<")));
  EXPECT_THAT(
      Ask("<GeneralSummaryReportQueryRq><GeneralSummaryReportType>BalanceSheetStandard"
          "</GeneralSummaryReportType></GeneralSummaryReportQueryRq>"),
      testing::AllOf(HasText("\"10 · Bank:11 · Sub\""), HasText("\"1.00\""), HasText("\"-0.25\"")));
}

TEST_F(RequestProcessorTest, ListsOnlyTheTransactionsOfThePeriodAndTheAccounts) {
  // Counts the opening tags of the data rows for one account. The account is the sole difference
  // between the two calls, so the 0 for A-3 comes from the account filter and not from the period.
  const auto rows = [this](const QByteArray& account) {
    return Ask("<CustomDetailReportQueryRq><CustomDetailReportType>CustomTxnDetail"
               "</CustomDetailReportType><ReportPeriod><FromReportDate>2026-11-11</FromReportDate>"
               "<ToReportDate>2026-11-25</ToReportDate></"
               "ReportPeriod><ReportAccountFilter><ListID>" +
               account + "</ListID></ReportAccountFilter></CustomDetailReportQueryRq>")
        .count("<DataRow");
  };
  EXPECT_EQ(rows("A-2"), 3);
  EXPECT_EQ(rows("A-3"), 0);
}

}  // namespace
}  // namespace parvenzo
