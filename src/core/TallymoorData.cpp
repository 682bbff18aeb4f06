#include "core/TallymoorData.h"

#include <QHash>

#include "core/AccountNames.h"
#include "core/HostAnswer.h"

namespace parvenzo {
namespace {

// What tells two records apart when their stored ids do not.

bool LookAlike(const AccountRecord& a, const AccountRecord& b) {
  return a.FullName.StoredText() == b.FullName.StoredText();
}

bool LookAlike(const BillRecord& a, const BillRecord& b) {
  return a.DueDate == b.DueDate && a.VendorName.StoredText() == b.VendorName.StoredText();
}

/// The records of one response, in its order, waiting for their slots. An id is stored in a field
/// that may cut it, so several records can share a stored id; each then gets a slot of its own.
template <typename Record, auto IdField>
class Arrivals {
 public:
  explicit Arrivals(const Table<Record>& table) {
    for (const Record& stored : table) ++Groups[StoredId(stored)].StoredCount;
  }

  void Add(const QString& id, Record record) {
    record.*IdField = id;
    if (record.IsFree()) return;
    if (const auto known = IndexOfId.constFind(id); known != IndexOfId.constEnd()) {
      Records[*known] = std::move(record);
      return;
    }
    IndexOfId.insert(id, Records.size());
    Groups[StoredId(record)].Arrived.append(Records.size());
    Records.push_back(std::move(record));
  }

  /// Hands over the record that a stored slot stands for, if the host returned it.
  std::optional<Record> Claim(const Record& stored) {
    const Group group = Groups.value(StoredId(stored));
    const bool idSuffices = group.StoredCount == 1 && group.Arrived.size() == 1;
    for (const size_t index : group.Arrived) {
      std::optional<Record>& record = Records[index];
      if (record && (idSuffices || LookAlike(*record, stored))) return std::exchange(record, {});
    }
    return std::nullopt;
  }

  /// Puts the unclaimed records into the first free slots; gives the number that found none.
  int PlaceNewIn(Table<Record>& table) {
    int leftOut = 0;
    auto slot = table.begin();
    for (std::optional<Record>& record : Records) {
      if (!record) continue;
      slot = std::find_if(slot, table.end(), std::mem_fn(&Record::IsFree));
      if (slot == table.end()) {
        ++leftOut;
      } else {
        *slot = std::move(*record);
      }
    }
    return leftOut;
  }

 private:
  /// The records that share a stored id.
  struct Group {
    int StoredCount = 0;
    QList<size_t> Arrived;
  };

  static QString StoredId(const Record& record) { return (record.*IdField).StoredText(); }

  std::vector<std::optional<Record>> Records;
  QHash<QString, size_t> IndexOfId;
  QHash<QString, Group> Groups;
};

using ArrivedAccounts = Arrivals<AccountRecord, &AccountRecord::ListID>;
using ArrivedBills = Arrivals<BillRecord, &BillRecord::TxnID>;

/// Hands each element called `itemName` to `read`, unless the answer is of no use.
template <typename Read>
Result<MergeGaps> ReadItems(const HostAnswer& answer, const QString& subject, const char* itemName,
                            Read read) try {
  if (!answer.IsReadable()) return MergeGaps{UnreadableAnswerText(subject)};
  if (const auto error = answer.ErrorMessage()) return MergeGaps{*error};
  for (const pugi::xml_node item : answer.Elements(itemName)) read(item);
  return MergeGaps{};
} catch (const UnreadableValue& unreadable) {
  return unreadable.Cause;
}

void ReadAccount(pugi::xml_node element, ArrivedAccounts& arrived) {
  AccountRecord account;
  HostNames names;
  qint64 sublevel = 0;
  Decimal balance;
  bool undeposited = false;
  for (const pugi::xml_node child : element.children()) {
    const std::string_view name = child.name();
    const std::string_view text = child.text().get();
    if (name == "FullName") {
      const QString fullName = DecodeXmlEntities(ToText(text));
      names.ShortName = LastNameSegment(fullName);
      names.FullName = TruncateToThreeLevels(fullName);
    }
    if (name == "ListID") names.ListID = TrimSpaces(ToText(text));
    if (name == "IsActive") account.IsActive = ToBoolean(text);
    if (name == "AccountType") account.AccountType = AccountTypeCode(ToText(text));
    if (name == "Sublevel") sublevel = ToNumber(text).Rounded();
    if (name == "TotalBalance") balance = ToNumber(text);
    if (name == "SpecialAccountType" && text == "UndepositedFunds") undeposited = true;
  }
  if (!IsKeptAccountType(account.AccountType) || sublevel >= AccountLevels) return;

  undeposited = undeposited && account.AccountType == AccountKind::OtherCurrentAsset;
  account.SpecialAccount = undeposited ? QString(UndepositedFunds) : QString();
  account.ShortName = names.ShortName;
  account.FullName = names.FullName;
  account.Sublevel = static_cast<qint16>(std::max<qint64>(sublevel, 0));
  account.TotalBalance = CheckedMoney(balance.Rounded());
  account.Returned = names;
  arrived.Add(names.ListID, std::move(account));
}

void ReadBill(pugi::xml_node element, const WeekCalendar& weeks, ArrivedBills& arrived) {
  QString vendor;
  for (const pugi::xml_node name : element.child("VendorRef").children("FullName")) {
    if (vendor.isEmpty()) vendor = DecodeXmlEntities(ToText(name.text().get()));
  }
  const pugi::xml_node due = element.child("DueDate");
  const QDate dueDate = due ? ToDate(due.text().get()) : QDate();
  const Decimal amount = ToLeadingNumber(element.child("AmountDue").text().get());
  arrived.Add(TrimSpaces(ToText(element.child("TxnID").text().get())),
              {.VendorName = vendor,
               .DueDate = dueDate,
               .AmountDue = CheckedMoney(amount.Rounded()),
               .PaymentDate = weeks.EarliestPayment(dueDate),
               .FoundInQuery = true});
}

bool AttributeEquals(pugi::xml_node element, const char* name, int number) {
  return ToLeadingNumber(RequiredAttribute(element, name)) == Decimal::FromWhole(number);
}

QDate ParseReportDate(const QString& text, const RegionalFormats& formats, QDate today) {
  return formats.ParseWrittenDate(text, today.year() - 50).value_or(today);
}

/// The title of the report's last data column; the first column holds the account names.
std::optional<QString> ReportDateText(const HostAnswer& answer) {
  std::optional<QString> text;
  const std::vector<pugi::xml_node> columns = answer.Elements("ColDesc");
  for (size_t column = 1; column < columns.size(); ++column) {
    for (const pugi::xml_node title : columns[column].children("ColTitle")) {
      if (AttributeEquals(title, "titleRow", 1)) text = ToText(RequiredAttribute(title, "value"));
    }
  }
  return text;
}

void AddBalances(const HostAnswer& answer, Table<AccountRecord>& accounts) {
  constexpr int balanceColumn = 2;
  const AccountIndex index(accounts, AccountIndex::NameKind::Full);
  std::optional<int> slot;
  for (const pugi::xml_node row : answer.Elements("DataRow")) {
    for (const pugi::xml_node child : row.children()) {
      const std::string_view kind = child.name();
      if (kind == "RowData") {
        const QString name = DecodeXmlEntities(ToText(RequiredAttribute(child, "value")));
        slot = index.SlotOf(TruncateToThreeLevels(StripAccountNumbers(name)));
      } else if (kind == "ColData" && AttributeEquals(child, "colID", balanceColumn) && slot) {
        Money& balance = accounts[*slot].TotalBalance;
        const Decimal amount = ToLeadingNumber(RequiredAttribute(child, "value"));
        balance = CheckedMoney(CheckedSum(Decimal::FromWhole(balance), amount).Rounded());
      }
    }
  }
}

}  // namespace

Result<MergeGaps> ParseAccounts(const QByteArray& response, Table<AccountRecord>& accounts) {
  ArrivedAccounts arrived(accounts);
  Result<MergeGaps> result =
      ReadItems(HostAnswer(response, "AccountQueryRs"), "the accounts", "AccountRet",
                [&](pugi::xml_node element) { ReadAccount(element, arrived); });

  for (AccountRecord& stored : accounts) {
    if (auto returned = arrived.Claim(stored)) {
      returned->UseForBeginningBalance = stored.UseForBeginningBalance;
      stored = std::move(*returned);
    }
  }
  const int leftOut = arrived.PlaceNewIn(accounts);
  if (result) result->LeftOut = leftOut;
  return result;
}

Result<MergeGaps> ParseBalanceSheet(const QByteArray& response, const RegionalFormats& formats,
                                    QDate today, Table<AccountRecord>& accounts,
                                    QDate& asOfDate) try {
  const HostAnswer answer(response, "GeneralSummaryReportQueryRs");
  if (!answer.IsReadable()) return MergeGaps{UnreadableAnswerText("the balance sheet")};

  for (AccountRecord& account : accounts) account.TotalBalance = 0;
  if (const auto error = answer.ErrorMessage()) return Failure{*error, 1};
  if (const auto text = ReportDateText(answer)) asOfDate = ParseReportDate(*text, formats, today);
  AddBalances(answer, accounts);
  return MergeGaps{};
} catch (const UnreadableValue& unreadable) {
  return unreadable.Cause;
}

Result<MergeGaps> ParseUnpaidBills(const QByteArray& response, const WeekCalendar& weeks,
                                   Table<BillRecord>& bills) {
  ArrivedBills arrived(bills);
  Result<MergeGaps> result =
      ReadItems(HostAnswer(response, "BillQueryRs"), "the unpaid bills", "BillRet",
                [&](pugi::xml_node element) { ReadBill(element, weeks, arrived); });

  // Only a complete answer proves that a bill it does not name has been paid.
  const bool complete = result && result->Problem.isEmpty();
  for (BillRecord& stored : bills) {
    if (auto returned = arrived.Claim(stored)) {
      returned->PaymentDate = weeks.EarliestPayment(stored.PaymentDate);
      stored = std::move(*returned);
    } else if (complete && !stored.IsFree()) {
      stored = BillRecord::Blank();
    }
  }
  std::ranges::stable_partition(bills, std::not_fn(&BillRecord::IsFree));
  const int leftOut = arrived.PlaceNewIn(bills);
  if (result) result->LeftOut = leftOut;
  return result;
}

}  // namespace parvenzo
