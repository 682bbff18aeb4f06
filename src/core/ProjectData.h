#pragma once

#include <QDate>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/AccountType.h"
#include "core/Decimal.h"
#include "core/FixedText.h"
#include "core/FrequencyCode.h"
#include "core/WeekCalendar.h"

// Everything that the project data file keeps. A null QDate is "no date".
namespace parvenzo {

inline constexpr int TableCapacity = 301;
inline constexpr qint16 CurrentFileVersion = 4;

/// A saved grid row that stands for the grid's last one.
inline constexpr qint16 LastGridRow = -1;

/// Accounts deeper than this in the host's tree are folded into their ancestor.
inline constexpr int AccountLevels = 3;

inline constexpr QLatin1String UndepositedFunds("Undeposited Funds");

template <typename Record>
using Table = std::array<Record, TableCapacity>;

using WeekAdjustments = std::array<Money, WeekColumns>;
using ItemDescription = FixedText<50>;

/// How cash receipts are projected. The numbers are stored.
enum class ReceiptsMethod : qint16 {
  Manual,
  LastSixWeeks,
  Average,
  WeightedAverage,
  SamePeriodLastYear,
  AverageOfLastYear,
};

struct ProjectHeader {
  qint16 FileVersion = 0;
  FixedText<100> CompanyFileName;
  Money AdjustBalance = 0;
  /// `AdjustBalance` plus the balances of the ticked accounts.
  Money AdjustedBeginningBalance = 0;
  ReceiptsMethod ProjectionMethod = ReceiptsMethod::Manual;
  /// Once set, the cash receipts page makes no projection of its own accord.
  bool ReceiptsInitialized = false;
  qint16 LastPage = 0;
  qint16 ReceiptsGridRow = 0;
  qint16 ExpensesGridRow = 0;
  qint16 PayablesGridRow = 0;
  qint16 AdjustmentsGridRow = 0;
  /// The Sunday of the last week that has projected receipts.
  QDate LastProjectedWeek;
  /// The Saturdays of the weeks that the three arrays below were typed for.
  std::array<QDate, WeekColumns> WeekEndDates;
  WeekAdjustments ReceiptAdjustments{};
  WeekAdjustments ExpenseAdjustments{};
  WeekAdjustments PayableAdjustments{};
  FixedText<200> Reserved;
};

struct ExpenseItem {
  ItemDescription Description;
  /// The first payment.
  QDate PayDate;
  FrequencyCode Frequency = FrequencyCode::OneTime;
  Money Amount = 0;

  static ExpenseItem Blank() { return {.Description = ""}; }
  bool IsFree() const { return Description.IsBlank(); }
};

/// A cash receipt, or an entry of the adjustments page.
struct DatedItem {
  ItemDescription Description;
  QDate Date;
  Money Amount = 0;

  static DatedItem Blank() { return {.Description = ""}; }
  bool IsFree() const { return Description.IsBlank() && Date.isNull() && Amount == 0; }
};

/// What the host calls an account, before any field has cut it.
struct HostNames {
  QString ListID;
  QString ShortName;
  QString FullName;
};

struct AccountRecord {
  FixedText<31> SpecialAccount;
  FixedText<31> ListID;
  FixedText<31> ShortName;
  FixedText<93> FullName;
  AccountKind AccountType = AccountKind::Unknown;
  bool IsActive = false;
  qint16 Sublevel = 0;
  Money TotalBalance = 0;
  bool UseForBeginningBalance = false;
  /// Set when the host returned the account in this run. Not stored.
  std::optional<HostNames> Returned;

  bool IsFree() const { return ListID.IsBlank(); }
  bool IsBank() const;
  bool IsUndepositedFunds() const;
  /// Whether the receipts projection reads this account's history.
  bool IsSelectedForReceipts() const;
};

struct BillRecord {
  FixedText<41> VendorName;
  QDate DueDate;
  Money AmountDue = 0;
  FixedText<16> TxnID;
  /// When the user plans to pay.
  QDate PaymentDate;
  bool FoundInQuery = false;

  static BillRecord Blank() { return {.VendorName = "", .TxnID = ""}; }
  bool IsFree() const { return TxnID.IsBlank(); }
};

struct ProjectData {
  ProjectHeader Project;
  Table<ExpenseItem> Expenses;
  Table<DatedItem> ReceiptItems;
  Table<DatedItem> AdjustmentItems;
  Table<AccountRecord> HostAccounts;
  Table<BillRecord> OpenBills;
};

/// The day that stored day numbers count from, and which itself stands for "no date".
QDate DayZero();

/// An item's date as the pages and the report take it: none unless it is after day zero.
QDate UsableDate(QDate date);

/// The records before the first free slot.
template <typename Record>
std::span<const Record> LeadingRecords(const Table<Record>& table) {
  return {table.begin(), std::ranges::find_if(table, &Record::IsFree)};
}

/// Puts as many of `records` as fit into the first slots, and blanks the others.
template <typename Record>
void FillTable(Table<Record>& table, const std::vector<Record>& records) {
  const auto end =
      std::copy_n(records.begin(), std::min(records.size(), table.size()), table.begin());
  std::fill(end, table.end(), Record::Blank());
}

/// The account for undeposited funds; a company has at most one that counts.
std::optional<int> UndepositedFundsSlot(const Table<AccountRecord>& accounts);

/// Receipts can be projected only when a bank account is ticked.
bool HasBankAccount(const Table<AccountRecord>& accounts);

}  // namespace parvenzo
