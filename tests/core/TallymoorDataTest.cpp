/*
 * Checks how the host's answers about accounts, balances and bills are merged into tables that
 * already hold what the user has ticked or planned. The fixture wraps small XML fragments into
 * full answers and keeps one ProjectData across calls, so the order of merges within a test
 * matters. Accounts come before balances, because ParseAccounts also fills the Ignored list that
 * ParseBalanceSheet consults. BeginNextRun sends the data through the stored format, which
 * shortens texts and turns some characters into question marks. Tests of matching rely on that
 * loss.
 */
#include "core/ProjectLayout.h"
#include "core/TallymoorData.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

// The sublevel is counted from the colons, so "A:B:C" is at level 2. Names and ids go into the XML
// as they are and must be escaped by the caller.
QByteArray Account(const QByteArray& id, const QByteArray& name, const QByteArray& type = "Bank",
                   const QByteArray& more = "") {
  return "<AccountRet><ListID>" + id + "</ListID><FullName>" + name + "</FullName><AccountType>" +
         type + "</AccountType><Sublevel>" + QByteArray::number(name.count(':')) + "</Sublevel>" +
         more + "</AccountRet>";
}

// The 9 in the first column is a decoy: the amount belongs to column 2.
QByteArray Balance(const QByteArray& name, const QByteArray& amount) {
  return R"(<DataRow><RowData value=")" + name + R"("/><ColData colID="1" value="9"/>)" +
         R"(<ColData colID="2" value=")" + amount + R"("/></DataRow>)";
}

// The vendor's name is escaped twice, as the host's answers have it elsewhere in these tests, and
// should come out as "A & B".
QByteArray Bill(const QByteArray& id, const QByteArray& due = "2026-12-20",
                const QByteArray& amount = "1") {
  return "<BillRet><TxnID>" + id + "</TxnID><VendorRef><FullName>A &amp;amp; B</FullName>" +
         "</VendorRef><DueDate>" + due + "</DueDate><AmountDue>" + amount +
         "</AmountDue></BillRet>";
}

class TallymoorDataTest : public testing::Test {
 protected:
  // Data and Ignored carry over from one call to the next, which lets a test replay successive
  // answers.
  Result<MergeGaps> MergeAccounts(const QByteArray& content) {
    return ParseAccounts(Response("AccountQuery", content), Data.HostAccounts, Ignored);
  }
  // Saturday is the date that AsOf falls back to when the report's heading holds none.
  Result<MergeGaps> MergeBalances(const QByteArray& content) {
    return ParseBalanceSheet(Response("GeneralSummaryReportQuery", content), RegionalFormats(),
                             Saturday, Ignored, Data.HostAccounts, AsOf);
  }
  Result<MergeGaps> MergeBills(const QByteArray& content) {
    return ParseUnpaidBills(Response("BillQuery", content), WeekCalendar(Wednesday),
                            Data.OpenBills);
  }
  // Ignored and AsOf are not part of the stored project, so they keep their values here.
  void BeginNextRun() { Data = UnpackProject(PackProject(Data)); }

  QStringList Accounts() const {
    QStringList texts;
    for (const AccountRecord& account : LeadingRecords(Data.HostAccounts)) {
      texts << QString("%1 %2%3")
                   .arg(account.FullName.Text())
                   .arg(account.TotalBalance)
                   .arg(account.UseForBeginningBalance ? " ticked" : "");
    }
    return texts;
  }

  QStringList Bills() const {
    QStringList texts;
    for (const BillRecord& bill : LeadingRecords(Data.OpenBills)) {
      texts << QString("%1 %2 %3")
                   .arg(bill.TxnID.Text(), bill.PaymentDate.toString("MM-dd"))
                   .arg(bill.AmountDue);
    }
    return texts;
  }

  ProjectData Data;
  IgnoredAccounts Ignored;
  QDate AsOf;
};

TEST_F(TallymoorDataTest, KeepsOnlyUsefulAccountsAndTheUsersTicks) {
  const QByteArray special = "<SpecialAccountType>UndepositedFunds</SpecialAccountType>";
  // Blanks and letter case in the type do not matter, and the special type does not turn a bank
  // account into undeposited funds. Account 2 is one level too deep and account 3 is a credit
  // card, so Till lands in slot 1.
  ASSERT_TRUE(MergeAccounts(Account("1", "A:B:C", "  bank ", special) + Account("2", "A:B:C:D") +
                            Account("3", "Card", "creditcard") +
                            Account("4", "Till", "OtherCurrentAsset", special)));
  EXPECT_EQ(Data.HostAccounts[0].ShortName.Text(), "C");
  EXPECT_FALSE(Data.HostAccounts[0].IsUndepositedFunds());
  EXPECT_TRUE(Data.HostAccounts[1].IsUndepositedFunds());
  Data.HostAccounts[0].UseForBeginningBalance = true;

  BeginNextRun();
  ASSERT_TRUE(MergeAccounts(Account("5", "New") +
                            Account(" 1", "Renamed", "Bank", "<TotalBalance>2.5</TotalBalance>")));
  // The id " 1" still finds the slot of "1", and its new name does not cost the tick. The balance
  // 2.5 goes to the even 2. Till stays although the answer does not name it, so New comes after
  // it.
  EXPECT_THAT(Accounts(), ElementsAre("Renamed 2 ticked", "Till 0", "New 0"));
}

TEST_F(TallymoorDataTest, ARenamedAccountKeepsItsTickUnlessItsCutIdIsShared) {
  // An id of 36 characters must still find its slot after storing, even with a new name.
  const QByteArray uuid = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
  ASSERT_TRUE(MergeAccounts(Account(uuid, "Checking") + Account("№12", "Savings") +
                            Account("Я1", "Till") + Account("Ю2", "Safe") + Account("Я2", "Box")));
  for (int slot = 0; slot < 4; ++slot) Data.HostAccounts[slot].UseForBeginningBalance = true;

  // Two accounts now come for the slot "?1", and one for the two slots "?2".
  BeginNextRun();
  ASSERT_TRUE(MergeAccounts(Account("№12", "Reserve") + Account(uuid, "Main Checking") +
                            Account("Ю1", "New") + Account("Я1", "Till") + Account("Я2", "Box")));
  // Where ids clash, the names decide: Till keeps slot 2, New gets a slot of its own, and Box
  // returns to slot 4 instead of taking the ticked slot of Safe.
  EXPECT_THAT(Accounts(), ElementsAre("Main Checking 0 ticked", "Reserve 0 ticked", "Till 0 ticked",
                                      "Safe 0 ticked", "Box 0", "New 0"));
}

TEST_F(TallymoorDataTest, TakesBalancesAndTheDateFromTheBalanceSheet) {
  ASSERT_TRUE(MergeAccounts(Account("1", "Checking") + Account("2", "Assets:Savings") +
                            Account("3", "A:B:C") +
                            Account("4", "Unlisted", "Bank", "<TotalBalance>5</TotalBalance>")));
  // The date must come from the second column's first title row, so the first column holds another
  // date and the second row a text that is no date.
  const auto columns = [](const QByteArray& title) {
    return R"(<ColDesc><ColTitle titleRow="1" value="Jan 1, 2001"/></ColDesc><ColDesc>)"
           R"(<ColTitle titleRow="1" value=")" +
           title + R"("/><ColTitle titleRow="2" value="x"/></ColDesc>)";
  };
  ASSERT_TRUE(MergeBalances(columns("Dec 16, 26") + Balance("1000 · CHECKING", "1234.50") +
                            Balance("1 · Assets:11 · Savings", "1235.50") +
                            Balance("A:B:C:D", "1") + Balance("A:B:C:E", "2") +
                            Balance("Other", "8")));
  EXPECT_EQ(AsOf, Wednesday);
  // Account numbers and letter case are ignored in the names, and halves go to the even amount:
  // 1234.50 becomes 1234 and 1235.50 becomes 1236. The balances 1 and 2 of the deeper accounts add
  // up in A:B:C. Unlisted loses its earlier 5 because the sheet does not name it.
  EXPECT_THAT(Accounts(),
              ElementsAre("Checking 1234", "Assets:Savings 1236", "A:B:C 3", "Unlisted 0"));

  ASSERT_TRUE(MergeBalances(columns("Total")));
  EXPECT_EQ(AsOf, Saturday);
}

TEST_F(TallymoorDataTest, GivesEachBalanceToItsOwnAccountWhateverTheFieldsMakeOfTheNames) {
  // The long names differ in their last character alone, beyond what is stored, and the Cyrillic
  // ones have four letters each, so they look alike as question marks.
  const QByteArray stem(100, 'x');
  const QByteArray accounts = Account(stem + "1", stem + "a") + Account(stem + "2", stem + "b") +
                              Account("3", "Банк") + Account("4", "Сейф");
  // The balances come in another order than the accounts, so that position cannot stand in for a
  // match.
  const QByteArray balances = Balance(stem + "b", "2") + Balance(stem + "a", "1") +
                              Balance("Сейф", "4") + Balance("Банк", "3");
  // The first round matches against fresh records, the second against records that have been
  // through storage.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(MergeAccounts(accounts) && MergeBalances(balances));
    ASSERT_EQ(Accounts().size(), 4);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Data.HostAccounts[slot].TotalBalance, slot + 1);
    BeginNextRun();
  }
  // Without an answer about the accounts, only their stored names are there to go by.
  ASSERT_TRUE(MergeBalances(Balance(stem + "a", "7")));
  EXPECT_EQ(Data.HostAccounts[0].TotalBalance, 7);
  // A deleted account's question marks are no match for some other account's name.
  ASSERT_TRUE(MergeAccounts(Account("5", "Other")) && MergeBalances(Balance("Фонд", "9")));
  EXPECT_EQ(Data.HostAccounts[2].TotalBalance, 0);
}

TEST_F(TallymoorDataTest, PrefersAnAccountThatWasMadeAgainToItsStaleSlot) {
  const QByteArray special = "<SpecialAccountType>UndepositedFunds</SpecialAccountType>";
  ASSERT_TRUE(MergeAccounts(Account("old", "Till", "OtherCurrentAsset", special)));
  BeginNextRun();
  ASSERT_TRUE(MergeAccounts(Account("new", "Till", "OtherCurrentAsset", special)));
  ASSERT_TRUE(MergeBalances(Balance("Till", "50")));
  // The old Till keeps its slot, as its account was not in the new answer, but the balance and the
  // role of undeposited funds go to the new one.
  EXPECT_THAT(Accounts(), ElementsAre("Till 0", "Till 50"));
  EXPECT_EQ(UndepositedFundsSlot(Data.HostAccounts), 1);
}

TEST_F(TallymoorDataTest, NeverTakesADebtForABankBalance) {
  ASSERT_TRUE(MergeAccounts(Account("1", "Visa") + Account("2", "Amex")));
  BeginNextRun();
  // Visa returns under its old id as a credit card, AMEX under a new id with the name of a stored
  // bank account, and the last card lies below the bank account A:B:C.
  ASSERT_TRUE(MergeAccounts(Account("1", "Visa", "CreditCard") +
                            Account("9", "AMEX", "CreditCard") + Account("3", "A:B:C") +
                            Account("4", "A:B:C:Card", "CreditCard")));
  ASSERT_TRUE(MergeBalances(Balance("20 · Visa", "5000") + Balance("AMEX", "600") +
                            Balance("A:B:C", "1") + Balance("A:B:C:Card", "70")));
  // None of the 5000, 600 and 70 may reach a slot, not even by adding the card's 70 to its parent,
  // which keeps its own 1.
  EXPECT_THAT(Accounts(), ElementsAre("Visa 0", "Amex 0", "A:B:C 1"));
}

TEST_F(TallymoorDataTest, AFullTableGivesUpOnlyAccountsThatAreSurelyGone) {
  QByteArray full;
  for (int id = 0; id < TableCapacity; ++id) full += Account(QByteArray::number(id), "Old");
  ASSERT_TRUE(MergeAccounts(full));
  EXPECT_EQ(MergeAccounts(full + Account("a", "New"))->LeftOut, 1);
  // Leaving slot 2 without a tick makes it the one to be given up first.
  for (AccountRecord& account : Data.HostAccounts) account.UseForBeginningBalance = true;
  Data.HostAccounts[2].UseForBeginningBalance = false;

  BeginNextRun();
  // The empty IsActive makes the answer unreadable, so no missing account counts as gone and each
  // slot keeps its old record.
  EXPECT_FALSE(MergeAccounts(Account("a", "New") + Account("0", "Old", "Bank", "<IsActive/>")));
  EXPECT_THAT(Accounts(), testing::Each(HasText("Old")));
  EXPECT_EQ(
      MergeAccounts(Account("a", "New") + Account("b", "Newer") + Account("0", "Old"))->LeftOut, 0);
  // New comes first and takes the unticked slot 2, then Newer takes slot 1, the first ticked one
  // whose account is absent. Account 0 is in the answer and stays. The newcomers do not inherit a
  // tick.
  EXPECT_THAT(Accounts().first(4), ElementsAre("Old 0 ticked", "Newer 0", "New 0", "Old 0 ticked"));
}

TEST_F(TallymoorDataTest, SaysWhoseAmountIsTooLarge) {
  // The amount does not fit, and the message must name the account or bill so that the user can
  // find it.
  EXPECT_THAT(
      MergeAccounts(Account("1", "Vault", "Bank", "<TotalBalance>3000000000</TotalBalance>"))
          .Error()
          .Reason,
      HasText(R"(too large for Parvenzo. It belongs to the account "Vault".)"));
  ASSERT_TRUE(MergeAccounts(Account("1", "Vault")));
  EXPECT_THAT(MergeBalances(Balance("Vault", "3000000000")).Error().Reason, HasText("Vault"));
  EXPECT_THAT(MergeBills(Bill("7", "2026-12-20", "3000000000")).Error().Reason,
              HasText(R"(the bill "7" from A & B.)"));
}

TEST_F(TallymoorDataTest, KeepsPlannedDatesAndRemovesPaidBills) {
  ASSERT_TRUE(MergeBills(Bill("1", "2026-12-14", "2.5") + Bill("2") + Bill("3") + Bill("4") +
                         Bill("5") + Bill("")));
  EXPECT_EQ(Data.OpenBills[0].VendorName.Text(), "A & B");
  // One planned date lies ahead and one has passed, since today is 12-16.
  Data.OpenBills[3].PaymentDate = Day("2027-01-09");
  Data.OpenBills[4].PaymentDate = Day("2026-12-10");

  ASSERT_TRUE(MergeBills(Bill("6") + Bill("5") + Bill("4", "2026-12-21", "9") +
                         Bill("1", "2026-12-14", "2.5")));
  // Bills 2 and 3 are paid and the rest close up. Bill 4 keeps its plan although its due date
  // changed. The passed dates of bills 1 and 5 become tomorrow, 12-17, even though bill 5 is due
  // on 12-20. Bill 6 starts with its due date.
  EXPECT_THAT(Bills(), ElementsAre("1 12-17 2", "4 01-09 9", "5 12-17 1", "6 12-20 1"));

  // A sound answer without bills means that everything is paid.
  ASSERT_TRUE(MergeBills(""));
  EXPECT_THAT(Bills(), testing::IsEmpty());
}

TEST_F(TallymoorDataTest, KeepsBillsApartWhoseIdsDifferOnlyBeyondTheField) {
  // Both ids are stored as the same 16 characters, "INVOICE-2026-000".
  const QByteArray first = Bill("INVOICE-2026-00001", "2026-12-20", "10");
  const QByteArray second = Bill("INVOICE-2026-00002", "2026-12-27", "20");
  ASSERT_TRUE(MergeBills(first + second));
  Data.OpenBills[1].PaymentDate = Day("2027-01-09");
  BeginNextRun();
  // The order is reversed, so the plan of 01-09 can stay with the 20 only if more than the id and
  // position is compared.
  ASSERT_TRUE(MergeBills(second + first));
  EXPECT_THAT(Bills(), ElementsAre("INVOICE-2026-000 12-20 10", "INVOICE-2026-000 01-09 20"));
  ASSERT_TRUE(MergeBills(second));
  EXPECT_THAT(Bills(), ElementsAre("INVOICE-2026-000 01-09 20"));

  // The planned bill is paid, and a new one comes under the same stored id.
  ASSERT_TRUE(MergeBills(first));
  // The new bill takes its own due date, not the plan of the bill that was paid.
  EXPECT_THAT(Bills(), ElementsAre("INVOICE-2026-000 12-20 10"));

  // Only the amount tells a twin from it, and that may change when a bill is paid in part.
  const QByteArray twin = Bill("INVOICE-2026-00003", "2026-12-20", "30");
  ASSERT_TRUE(MergeBills(first + twin));
  Data.OpenBills[1].PaymentDate = Day("2027-01-09");
  ASSERT_TRUE(MergeBills(twin + Bill("INVOICE-2026-00001", "2026-12-20", "5")));
  // The twin comes first but keeps its plan through the matching 30. The bill that fell from 10 to
  // 5 takes the slot that is left.
  EXPECT_THAT(Bills(), ElementsAre("INVOICE-2026-000 12-20 5", "INVOICE-2026-000 01-09 30"));
}

TEST_F(TallymoorDataTest, FreesTheSlotsOfPaidBillsBeforeNewOnesNeedThem) {
  const auto range = [](int first, int last) {
    QByteArray bills;
    for (int id = first; id <= last; ++id) bills += Bill(QByteArray::number(id));
    return bills;
  };
  // 303 bills for 301 slots leave 2 out.
  EXPECT_EQ(MergeBills(range(1, 303))->LeftOut, 2);
  // Bills 1 to 100 go and 302 to 401 come, so the 301 bills fit exactly, provided that the paid
  // ones are removed first.
  EXPECT_EQ(MergeBills(range(101, 401))->LeftOut, 0);
  EXPECT_EQ(Bills().last(), "401 12-20 1");
}

TEST_F(TallymoorDataTest, RemovesNoBillOnTheStrengthOfADoubtfulAnswer) {
  ASSERT_TRUE(MergeBills(Bill("1")));
  const QByteArray empty = Response("BillQuery", "");
  // Each answer is flawed: cut short, followed by more content, without a bill query, or marked as
  // an error. The call reports a Problem instead of failing, and the stored bill stays.
  for (const QByteArray& response :
       {empty.chopped(3), QByteArray(empty + "<More/>"), QByteArray(empty + "x"),
        QByteArray("<TZXML/>"), Response("BillQuery", "", "Error")}) {
    const auto gaps = ParseUnpaidBills(response, WeekCalendar(Wednesday), Data.OpenBills);
    EXPECT_TRUE(gaps && !gaps->Problem.isEmpty()) << response.constData();
  }
  // Bill 2 was read before the bad date of bill 3 and is kept, but an answer that breaks off like
  // this must not remove bill 1.
  EXPECT_FALSE(MergeBills(Bill("2") + Bill("3", "soon")));
  EXPECT_FALSE(MergeBills(Bill("4", "2026-12-20", "3000000000")));
  EXPECT_FALSE(
      ParseUnpaidBills("<BillQueryRs statusCode='0'/>", WeekCalendar(Wednesday), Data.OpenBills));
  EXPECT_THAT(Bills(), ElementsAre("1 12-20 1", "2 12-20 1"));
}

}  // namespace
}  // namespace parvenzo
