/*
 * Checks how a company file is loaded: which contents, names and balances are refused and with
 * what explanation, and that the sample company is usable. LoadCompany returns either a company or
 * an error, so a test must know which it got before it reads the reason. The sample test goes
 * further and feeds the loaded books through start-up into the receipts projection.
 */
#include <QSet>

#include "core/ReceiptsProjection.h"
#include "host/Company.h"
#include "host/SampleCompany.h"
#include "support/Files.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using CompanyTest = CoreTest;

// A reason begins with the file's path, then names the entry by its list and zero-based index, so
// accounts[1] is the second account, and then the field.
TEST_F(CompanyTest, AnInvalidFileIsRefusedByEntryAndField) {
  const QString path = Tallymoor.Books.FilePath;
  // Some entries break several rules, which fixes the order of the checks: {"id": "1"} also lacks
  // a name, yet the repeated id is reported. Names repeat regardless of case, as "B" and "b" do.
  // In the case with four accounts the first three may hold " · ", with it in a parent's name,
  // beside a number or in an Expense account; the fourth, a Bank account without a number, may
  // not.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"name\": }", "line 2: "},
      {"[]", "company must be an object"},
      {"{}", R"(company: "name" is missing)"},
      {R"({"name": "A", "edition": "US"})", R"(company: "edition" must be)"},
      {R"({"name": "A", "today": "2026-02-30"})", R"(company: "today" must be a date)"},
      {R"({"name": "A", "bills": {}})", R"(company: "bills" must be a list)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank", "ballance": 1}]})",
       R"(accounts[0]: "ballance" is not a field)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank"}, {"id": "1"}]})",
       R"(accounts[1]: "id" repeats)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank"}, {"id": "2", "name": "b"}]})",
       R"(accounts[1]: "name" repeats)"},
      {R"({"name": "A", "bills": [{"id": "1", "vendor": "V", "due": "2026-01-01", "amount": "5"}]})",
       R"(bills[0]: "amount" must be a number)"},
      {R"({"name": "A", "transactions": [{"account": "9"}]})",
       R"(transactions[0]: "account" is not)"},
      {R"({"name": "A", "today": "2026-12-1x"})", R"(company: "today" must be a date)"},
      {R"({"name": "A", "today": "1899-12-31"})", R"(company: "today" must not be before 1900)"},
      {R"({"name": "A", "bills": [{"id": "1 "}]})", R"(bills[0]: "id" must not begin or end)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Savings"}]})",
       R"(accounts[0]: "type" must be one of CheckingBank, Bank, )"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank", "number": "1:2"}]})",
       R"(accounts[0]: "number" must not hold)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank", "number": "1 · 2"}]})",
       R"(accounts[0]: "number" must not hold)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank", "special": "Undeposited Funds"}]})",
       R"(accounts[0]: "special" must be written "UndepositedFunds")"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B · C:D", "type": "Bank"},
                                     {"id": "2", "name": "B · C", "type": "Bank", "number": "7"},
                                     {"id": "3", "name": "E · F", "type": "Expense"},
                                     {"id": "4", "name": "G · H", "type": "Bank"}]})",
       R"(accounts[3]: "name" may hold " · " only)"},
      {R"({"name": "A", "accounts": [{"id": "1", "name": "B", "type": "Bank"}],
           "transactions": [{"account": "1", "type": "salesReceipt"}]})",
       R"(transactions[0]: "type" must be written "Sales Receipt")"},
  };
  for (const auto& [json, reason] : cases) {
    WriteFile(path, json);
    const auto company = tallymoor::LoadCompany(path);
    // Stops at a file that was wrongly accepted, since there would be no Error() to read.
    ASSERT_FALSE(company) << json;
    EXPECT_THAT(company.Error().Reason, HasText(path + ": " + reason));
  }
}

// The content is valid both times, so the name alone decides. The ending may be in capitals, but
// it must be there: "Books2026" is refused.
TEST_F(CompanyTest, TheFilesNameMustEndInTmc) {
  for (const auto& [name, taken] : {std::pair{"Books.TMC", true}, {"Books2026", false}}) {
    const QString path = Tallymoor.Folder.filePath(name);
    WriteFile(path, R"({"name": "A"})");
    EXPECT_EQ(bool(tallymoor::LoadCompany(path)), taken) << name;
  }
}

// Amounts are held as 64-bit counts of ten-thousandths, so 1e13 becomes 1e17. Ninety-two of these
// make 9.2e18, which still fits below about 9.22e18; the 93rd, at index 92, would overflow the sum
// and is the one reported.
TEST_F(CompanyTest, BalancesThatCouldNotBeAddedUpAreRefused) {
  // arg() replaces both places of %1, which keeps the ids and the names unique. A repeated one
  // would be refused before the balances mattered.
  const QString account = R"({"id": "%1", "name": "A:%1", "type": "Bank", "balance": 1e13})";
  QStringList accounts;
  while (accounts.size() < 100) accounts << account.arg(accounts.size());
  WriteFile(Tallymoor.Books.FilePath,
            R"({"name": "A", "accounts": [)" + accounts.join(u',').toUtf8() + "]}");
  EXPECT_THAT(tallymoor::LoadCompany(Tallymoor.Books.FilePath).Error().Reason,
              HasText(R"(accounts[92]: "balance" is too large)"));
}

TEST_F(CompanyTest, TheSampleIsCopiedOnceAndGivesFiveDifferentProjections) {
  // The check below makes sure that the copy lies under XDG_DATA_HOME, because this test
  // overwrites and deletes it.
  const QString path = *tallymoor::SampleCompanyPath();
  EXPECT_THAT(path, HasText(qgetenv("XDG_DATA_HOME")));
  // The books have to be exchanged before Start(), which reads them from the host.
  Tallymoor.Books = *tallymoor::LoadCompany(path);
  ASSERT_TRUE(Start());
  App.Data.HostAccounts[0].UseForBeginningBalance = true;
  // A set drops duplicates, so five entries at the end mean that no two methods gave the same
  // first week.
  QSet<Money> firstWeeks;
  for (int method = 1; method <= 5; ++method) {
    ASSERT_TRUE(ComputeReceiptsProjection(App, static_cast<ReceiptsMethod>(method)));
    EXPECT_THAT(App.ProjectedReceipts, testing::Each(testing::Gt(1000)));
    firstWeeks << App.ProjectedReceipts[0];
  }
  EXPECT_EQ(firstWeeks.size(), 5);

  // The text is not even a valid company, so finding it unchanged shows that a second call leaves
  // an existing copy alone.
  WriteFile(path, "edited");
  EXPECT_EQ(ReadFile(*tallymoor::SampleCompanyPath()), "edited");
  // Removes the spoilt copy, which a later call would otherwise hand out as the sample.
  QFile::remove(path);
}

}  // namespace
}  // namespace parvenzo
