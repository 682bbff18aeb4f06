/*
 * Projects cash receipts from the host's past transactions. `ComputeReceiptsProjection` chooses
 * the accounts and the first day, requests the transactions, has `ParseTransactionDetail` add up
 * the receipts week by week, and lets `ProjectReceipts` turn those sums into amounts. An
 * `UnreadableValue` thrown in either of the last two is caught there and returned as an error. The
 * state changes only after every step has succeeded.
 */
#include "core/ReceiptsProjection.h"

#include <unordered_map>

#include "core/AccountNames.h"
#include "core/HostAnswer.h"
#include "core/HostRequests.h"
#include "core/WaitCursor.h"

namespace parvenzo {
namespace {

constexpr int HistoryDays = 7 * ProjectedWeeks;

/// A row of the report. The texts point into the answer.
struct Transaction {
  std::string_view Type;
  Decimal Amount;
  std::string_view SplitAccount;
  std::string_view Date;
};

/// Spares a long history most of its calls to `strcmp`, which otherwise take the largest share.
bool IsNamed(const char* name, std::string_view expected) {
  // A shorter `name` ends the loop at its terminator, which matches no expected character, so
  // nothing past it is read.
  for (const char character : expected) {
    if (*name++ != character) return false;
  }
  return *name == '\0';
}

/// `likely` is where the host usually puts the attribute.
std::string_view AttributeOf(pugi::xml_node column, std::string_view name,
                             pugi::xml_attribute likely) {
  // `name.data()` must be null-terminated, which holds for the literals passed in.
  return IsNamed(likely.name(), name) ? likely.value() : RequiredAttribute(column, name.data());
}

Transaction ReadTransaction(pugi::xml_node row) {
  enum ColumnId { TypeColumn = 3, AmountColumn, SplitAccountColumn, DateColumn };

  Transaction transaction;
  for (auto column = row.first_child(); column; column = column.next_sibling()) {
    if (!IsNamed(column.name(), "ColData")) continue;
    const std::string_view idText = AttributeOf(column, "colID", column.first_attribute());
    // The usual one-digit id is converted directly: '4' gives 4. Any other single character falls
    // outside 3 to 6 and is skipped below.
    const qint64 id = idText.size() == 1 ? idText.front() - '0' : ToLeadingNumber(idText).Rounded();
    if (id < TypeColumn || id > DateColumn) continue;
    const std::string_view value = AttributeOf(column, "value", column.last_attribute());
    if (id == TypeColumn) transaction.Type = value;
    if (id == AmountColumn) transaction.Amount = ToLeadingNumber(value);
    if (id == SplitAccountColumn) transaction.SplitAccount = value;
    if (id == DateColumn) transaction.Date = value;
  }
  // A column that the row lacks leaves its field empty; the caller drops rows without a date.
  return transaction;
}

/// Tells receipts from other transactions.
class ReceiptTest {
 public:
  explicit ReceiptTest(const Table<AccountRecord>& accounts)
      : Accounts(accounts.begin(),
                 std::ranges::find_if(accounts, [](auto& a) { return a.ShortName.IsBlank(); })),
        Index(Accounts, AccountIndex::NameKind::Short) {}

  bool IsReceipt(const Transaction& transaction) {
    if (transaction.Amount <= Decimal()) return false;
    const std::string_view type = transaction.Type;
    // A transfer from another selected account only moves money within the selection. One from an
    // unselected or unknown account brings money in.
    if (type == "Transfer") return !IsSelected(transaction.SplitAccount);
    return type == "Payment" || type == "Sales Receipt" || type == "Deposit";
  }

 private:
  bool IsSelected(std::string_view name) {
    // Each distinct name is looked up once, and an unknown one is remembered as not selected. The
    // keys are views into the answer, which must outlive this object.
    const auto [known, isNew] = Selected.try_emplace(name);
    if (isNew) {
      const auto slot = Index.SlotOf(DecodeXmlEntities(ToText(name)));
      known->second = slot && Accounts[*slot].IsSelectedForReceipts();
    }
    return known->second;
  }

  // Must stay declared before `Index`, which is built from it.
  std::span<const AccountRecord> Accounts;
  AccountIndex Index;
  std::unordered_map<std::string_view, bool> Selected;
};

QStringList SelectedListIds(const Table<AccountRecord>& accounts) {
  QStringList ids;
  for (const AccountRecord& account : accounts) {
    if (!account.IsSelectedForReceipts()) continue;
    // The host's own id is preferred, because the stored field has room for only 31 characters.
    ids << (account.Returned ? account.Returned->ListID : account.ListID.Text());
  }
  return ids;
}

QDate FirstHistoryDay(const WeekCalendar& weeks, ReceiptsMethod method) {
  const bool lastYear =
      method == ReceiptsMethod::SamePeriodLastYear || method == ReceiptsMethod::AverageOfLastYear;
  // Fifty-two weeks, not a year, so that Sundays stay Sundays.
  return lastYear ? weeks.FirstDayOf(1).addDays(-52 * 7)
                  : weeks.StartOfWeek().addDays(-HistoryDays);
}

}  // namespace

Result<ReceiptsHistory> ParseTransactionDetail(const QByteArray& response, QDate firstDay,
                                               const Table<AccountRecord>& accounts) try {
  const HostAnswer answer(response, "CustomDetailReportQueryRs");
  if (!answer.IsReadable()) return Failure{UnreadableAnswerText("past receipts")};
  if (const auto error = answer.ErrorMessage()) return Failure{*error};

  ReceiptsHistory history;
  ReceiptTest test(accounts);
  for (const pugi::xml_node row : answer.Elements("DataRow")) {
    const Transaction transaction = ReadTransaction(row);
    if (transaction.Date.empty() || !test.IsReceipt(transaction)) continue;
    const qint64 day = firstDay.daysTo(ToDate(transaction.Date));
    // Tested before the division, since -1 / 7 is 0 and would count the day before the history in
    // its first week. Day 6 belongs to week 0 and day 7 to week 1.
    if (day < 0 || day >= HistoryDays) continue;
    history[day / 7] = CheckedSum(history[day / 7], transaction.Amount);
  }
  return history;
} catch (const UnreadableValue& unreadable) {
  return unreadable.Cause;
}

Result<ProjectedAmounts> ProjectReceipts(const ReceiptsHistory& history,
                                         ReceiptsMethod method) try {
  // Both running values are whole numbers, rounded anew after each week.
  const auto plus = [](qint64 running, Decimal week) {
    return CheckedSum(Decimal::FromWhole(running), week).Rounded();
  };
  ProjectedAmounts amounts{};
  qint64 total = 0;
  qint64 weighted = 0;
  for (int week = 0; week < ProjectedWeeks; ++week) {
    amounts[week] = CheckedMoney(history[week].Rounded());
    total = plus(total, history[week]);
    // Each week is averaged with the result so far, so later weeks weigh more: 100, 200 and 400
    // give 100, then 150, then 275. The integer division drops a half.
    weighted = week == 0 ? total : plus(weighted, history[week]) / 2;
  }

  if (method == ReceiptsMethod::Average || method == ReceiptsMethod::AverageOfLastYear) {
    // Weeks without receipts count as zeros in the average, and the division drops any remainder.
    amounts.fill(CheckedMoney(total / ProjectedWeeks));
  } else if (method == ReceiptsMethod::WeightedAverage) {
    amounts.fill(CheckedMoney(weighted));
  }
  // With the remaining methods each week keeps the amount of its own history week, as set in the
  // loop.
  return amounts;
} catch (const UnreadableValue& unreadable) {
  return unreadable.Cause;
}

Status ComputeReceiptsProjection(State& state, ReceiptsMethod method) {
  const QStringList listIds = SelectedListIds(state.Data.HostAccounts);
  // With no account selected this succeeds without a request, and any earlier projection stays in
  // place.
  if (listIds.isEmpty()) return {};

  const WaitCursor hourglass(state.Desk.System);
  const WeekCalendar weeks = state.Weeks();
  const QDate first = FirstHistoryDay(weeks, method);
  state.Desk.System.Yield();
  // The last day is included, hence one less than `HistoryDays`.
  const auto response =
      RequestTransactionDetail(state.Comm, listIds, first, first.addDays(HistoryDays - 1));
  if (!response) return response.Error();

  state.Desk.System.Yield();
  const auto history = ParseTransactionDetail(*response, first, state.Data.HostAccounts);
  if (!history) return history.Error();
  const auto amounts = ProjectReceipts(*history, method);
  if (!amounts) return amounts.Error();

  state.ProjectedReceipts = *amounts;
  state.Data.Project.LastProjectedWeek = weeks.FirstDayOf(ProjectedWeeks);
  return {};
}

// The description keeps the record from counting as a free slot even when the amount is 0.
DatedItem ProjectedReceipt(QDate sunday, Money amount) {
  return {"Projected Receipts", sunday, amount};
}

}  // namespace parvenzo
