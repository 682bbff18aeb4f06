/*
 * Takes the application through whole runs against a fake host: Start connects and loads, and
 * SaveAndShutDown stores the project and ends the session. The tests compare the requests sent,
 * the messages shown and the text left in App.InfoMessage. They separate failures that stop Start,
 * such as a missing connection or a refused company query, from gaps in the data that are reported
 * while the run goes on.
 */
#include "core/Run.h"
#include "support/Files.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RunTest = CoreTest;

TEST_F(RunTest, LoadsTheCompanyAndSavesOnlyAtTheRealEnd) {
  // The system clock is set years ahead to show that AsOfDate does not come from it.
  Desk.System.Today = Day("2030-01-01");
  ASSERT_TRUE(Start());
  InitGlobals(App);
  EXPECT_EQ(App.AsOfDate, Wednesday);
  EXPECT_EQ(App.CompanyName, "Acme & Sons");
  EXPECT_THAT(Desk.Messages.Shown, IsEmpty());

  // The flag makes the next SaveAndShutDown return with the session open and nothing saved. That
  // call also uses the flag up, as the second one ends the run without the test resetting it.
  App.InternalNavigation = true;
  SaveAndShutDown(App);
  EXPECT_TRUE(Tallymoor.InSession && App.Pdf.PDFAvailable());
  EXPECT_EQ(ReadFile(Tallymoor.ProjectPath()), "");

  SaveAndShutDown(App);
  EXPECT_FALSE(Tallymoor.InSession || App.Pdf.PDFAvailable());
  EXPECT_THAT(Desk.Help.Calls, ElementsAre("close"));
  const ProjectData saved = Tallymoor.SavedProject();
  EXPECT_EQ(saved.HostAccounts[1].TotalBalance, 1000);
  // The bill falls due no later than today or has no later plan, so its payment is set to
  // tomorrow.
  EXPECT_EQ(saved.OpenBills[0].PaymentDate, Wednesday.addDays(1));
  EXPECT_EQ(saved.Project.WeekEndDates[0], Saturday);
}

TEST_F(RunTest, SendsEachRequestInTheVersionOfTheEdition) {
  // The texts are compared byte for byte and in order: company, accounts, balance sheet, unpaid
  // bills. Spacing and quotes that differ between them, such as those around onError, belong to
  // the expected result.
  const auto requests = [](const QByteArray& accounts, const QByteArray& bills,
                           const QByteArray& others) {
    const QByteArray comment = R"(<?xml version="1.0" ?><!-- A request of Parvenzo -->)";
    const QByteArray type = "<!DOCTYPE TZXML PUBLIC '-//VANTREL//DTD TZXML TZD ";
    const QByteArray set =
        R"(//EN' 'http://developer.vantrel.invalid'><TZXML><TZXMLMsgsRq onError = )";
    const QByteArray end = "</TZXMLMsgsRq></TZXML>";
    return QByteArrayList{
        comment + type + others + set + R"("stopOnError"><CompanyQueryRq/>)" + end,
        comment + type + accounts + set +
            R"("continueOnError"><AccountQueryRq requestID = "1" />)" + end,
        R"(<?xml version="1.0"?><!DOCTYPE TZXML PUBLIC "-//VANTREL//DTD TZXML TZD )" + others +
            R"(//EN" ><TZXML><TZXMLMsgsRq onError="continueOnError"><GeneralSummaryReportQueryRq>)"
            "<GeneralSummaryReportType>BalanceSheetStandard</GeneralSummaryReportType>"
            "</GeneralSummaryReportQueryRq>" +
            end,
        R"(<?xml version="1.0"?>)" + type + bills + set +
            R"("continueOnError"><BillQueryRq requestID = "1"><PaidStatus>NotPaidOnly</PaidStatus>)"
            "</BillQueryRq>" +
            end};
  };
  // Without an edition code, accounts use 2.1, bills 1.0 and the other two 2.0. With a code, all
  // four use the same version, for example "CA2.0".
  for (const QByteArray edition : {"", "CA", "UK"}) {
    Tallymoor.Books.Edition = edition;
    Tallymoor.Requests.clear();
    ASSERT_TRUE(Start());
    const QByteArray version = edition + "2.0";
    EXPECT_EQ(Tallymoor.Requests, edition.isEmpty() ? requests("2.1", "1.0", "2.0")
                                                    : requests(version, version, version));
    // Ends the session so that the next edition begins with a fresh Start.
    SaveAndShutDown(App);
  }
}

TEST_F(RunTest, ExplainsAHostThatCannotBeUsed) {
  // Two codes have a fixed treatment: one gets a text of its own and one shows the host's reason
  // alone. Otherwise the code follows the reason in hexadecimal, 429 as 1AD, and a negative code
  // by its unsigned bits.
  const std::pair<quint32, const char*> cases[] = {{0x80040416, "Tallymoor is not running."},
                                                   {0x8004041A, "Because"},
                                                   {429, "Because\r1AD"},
                                                   {0x80004005, "Because\r80004005"}};
  for (const auto& [code, text] : cases) {
    Tallymoor.ConnectionFailure = Failure{"Because", static_cast<qint32>(code)};
    EXPECT_FALSE(Start());
    EXPECT_EQ(App.InfoMessage, text);
  }
  EXPECT_FALSE(QFile::exists(Tallymoor.ProjectPath()));
}

TEST_F(RunTest, TakesARefusedCompanyQueryForAMissingPermissionUnlessALaterStepFails) {
  Tallymoor.AnswerWithError("CompanyQuery", "Denied");
  EXPECT_FALSE(Start());
  EXPECT_FALSE(Tallymoor.InSession);
  EXPECT_THAT(Desk.Messages.Shown,
              ElementsAre(Message{"Denied", "Error from Tallymoor", MessageIcon::Exclamation}));
  // The host's own reason goes into the message box, while InfoMessage tells the user about the
  // permission.
  EXPECT_EQ(App.InfoMessage,
            "You need Sensitive Accounting Activities permission to perform this action.\r\r"
            "Ask your Tallymoor administrator to grant you this permission.");

  // A failure of the balance sheet report puts its own reason and code in place of the advice
  // about permissions.
  Tallymoor.AnswerWithError("GeneralSummaryReportQuery", "No report");
  EXPECT_FALSE(Start());
  EXPECT_EQ(App.InfoMessage, "No report\r1");
}

TEST_F(RunTest, GoesOnAfterAWarningAboutTheCompany) {
  Tallymoor.Answer(
      "CompanyQuery",
      Response("CompanyQuery", "<CompanyRet><CompanyName>A &amp;amp; B</CompanyName></CompanyRet>",
               "Warning", "Old"));
  EXPECT_TRUE(Start());
  EXPECT_EQ(App.CompanyName, "A & B");
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Warning from Tallymoor", "Old")));
}

TEST_F(RunTest, SaysOnceWhatTheProjectionLacks) {
  Tallymoor.AnswerWithError("AccountQuery", "No accounts");
  Tallymoor.Answer("GeneralSummaryReportQuery", QByteArray("<TZXML>"));
  Tallymoor.AnswerWithError("BillQuery", "No bills");
  EXPECT_TRUE(Start());
  // The three problems are joined in one message, in the order of the queries, and Start still
  // succeeds.
  EXPECT_THAT(
      Desk.Messages.Shown,
      ElementsAre(IsMessage(
          "Error from Tallymoor",
          "No accounts\nTallymoor's answer about the balance sheet could not be read.\nNo bills")));
}

TEST_F(RunTest, SaysHowManyRecordsFoundNoRoom) {
  // Each table has 301 slots. With six accounts and three unpaid bills already in the books, 299
  // more make 305 and 302, so 4 and 1 are left over.
  for (int index = 0; index < 299; ++index) {
    const QString id = QString::number(index);
    Tallymoor.Books.Accounts << tallymoor::Account{id, id, "", "Expense"};
    Tallymoor.Books.Bills << tallymoor::Bill{id, id, Saturday};
  }
  EXPECT_TRUE(Start());
  EXPECT_THAT(Desk.Messages.Shown,
              ElementsAre(IsMessage("Warning from Tallymoor", "4 accounts and 1 unpaid bill.")));
}

TEST_F(RunTest, ReportsASaveThatFails) {
  // The temporary made by FullDisk() in the next statement lives until that full expression ends,
  // so it covers the save and nothing after it.
  ASSERT_TRUE(Start());
  (FullDisk(), SaveAndShutDown(App));
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Parvenzo", "File too large")));
  // The file is closed and the PDF support released even though the save failed.
  EXPECT_FALSE(App.File.ProjectFileOpen() || App.Pdf.PDFAvailable());
}

TEST(GetDisplayColors, CountsByPlanesAndBits) {
  // The 16,700,000 for 24 bits is a rounded figure, not the exact 16,777,216. The pair {1, 1}
  // gives 0, the same as a display that cannot be queried.
  const std::pair<DisplayDepth, int> cases[] = {{{1, 1}, 0},       {{1, 8}, 256},
                                                {{1, 16}, 65'536}, {{1, 24}, 16'700'000},
                                                {{4, 1}, 65'536},  {{2, 8}, 1}};
  for (const auto& [display, colors] : cases) EXPECT_EQ(GetDisplayColors(display), colors);
  EXPECT_EQ(GetDisplayColors(std::nullopt), 0);
}

}  // namespace
}  // namespace parvenzo
