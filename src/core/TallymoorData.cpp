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
template <typename Record, auto IdField, auto AmountField>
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

  /// For each slot, hands over the record that it stands for, if the host returned that.
  std::vector<std::optional<Record>> Claim(const Table<Record>& table) {
    std::vector<std::optional<Record>> claimed(table.size());
    // Equal amounts first, so that no slot takes a record that suits a later one better.
    for (const bool anyAmount : {false, true}) {
      for (size_t slot = 0; slot < table.size(); ++slot) {
        if (!claimed[slot]) claimed[slot] = Take(table[slot], anyAmount);
      }
    }
    return claimed;
  }

  /// Puts the remaining records into the first slots that `usable` accepts.
  template <typename Usable>
  void PlaceNewIn(Table<Record>& table, Usable usable) {
    auto slot = table.begin();
    for (std::optional<Record>& record : Records) {
      if (!record) continue;
      slot = std::ranges::find_if(slot, table.end(), usable);
      if (slot == table.end()) return;
      *slot++ = *std::exchange(record, {});
    }
  }

  int Remaining() const {
    return static_cast<int>(std::ranges::count_if(Records, &std::optional<Record>::has_value));
  }

 private:
  /// The records that share a stored id.
  struct Group {
    int StoredCount = 0;
    QList<size_t> Arrived;
  };

  std::optional<Record> Take(const Record& stored, bool anyAmount) {
    const QString id = StoredId(stored);
    const Group group = Groups.value(id);
    // Bills come and go under running numbers, so a cut id may be that of a paid bill as well as
    // of a new one. Accounts stay, and may be renamed.
    const bool trusted = std::is_same_v<Record, AccountRecord> || IndexOfId.contains(id);
    const bool idSuffices = trusted && group.StoredCount == 1 && group.Arrived.size() == 1;
    for (const size_t index : group.Arrived) {
      std::optional<Record>& record = Records[index];
      if (record && (idSuffices || LookAlike(*record, stored)) &&
          (anyAmount || *record.*AmountField == stored.*AmountField)) {
        return std::exchange(record, {});
      }
    }
    return std::nullopt;
  }

  static QString StoredId(const Record& record) { return (record.*IdField).StoredText(); }

  std::vector<std::optional<Record>> Records;
  QHash<QString, size_t> IndexOfId;
  QHash<QString, Group> Groups;
};

using ArrivedAccounts =
    Arrivals<AccountRecord, &AccountRecord::ListID, &AccountRecord::TotalBalance>;
using ArrivedBills = Arrivals<BillRecord, &BillRecord::TxnID, &BillRecord::AmountDue>;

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

/// Only a complete answer proves that a record which it does not name is gone.
bool IsComplete(const Result<MergeGaps>& result) {
  return result && result->Problem.isEmpty();
}

/// What `read` gives, in whole units. A failure tells the user whose amount to look at.
template <typename Read>
Money ReadMoney(const QString& owner, Read read) try {
  return CheckedMoney(read().Rounded());
} catch (UnreadableValue& unreadable) {
  unreadable.Cause.Reason += " It belongs to " + owner + u'.';
  throw;
}

QString TheAccount(const QString& name) {
  return "the account \"" + name + u'"';
}

void ReadAccount(pugi::xml_node element, ArrivedAccounts& arrived, IgnoredAccounts& ignored) {
  AccountRecord account;
  HostNames names;
  QString fullName;
  qint64 sublevel = 0;
  Decimal balance;
  bool undeposited = false;
  for (const pugi::xml_node child : element.children()) {
    const std::string_view name = child.name();
    const std::string_view text = child.text().get();
    if (name == "FullName") fullName = DecodeXmlEntities(ToText(text));
    if (name == "ListID") names.ListID = TrimSpaces(ToText(text));
    if (name == "IsActive") account.IsActive = ToBoolean(text);
    if (name == "AccountType") account.AccountType = AccountTypeCode(ToText(text));
    if (name == "Sublevel") sublevel = ToNumber(text).Rounded();
    if (name == "TotalBalance") balance = ToNumber(text);
    if (name == "SpecialAccountType" && text == "UndepositedFunds") undeposited = true;
  }
  const bool kept = IsKeptAccountType(account.AccountType);
  if (!kept) ignored << NameKey(fullName);
  if (!kept || sublevel >= AccountLevels) return;

  names.ShortName = LastNameSegment(fullName);
  names.FullName = TruncateToThreeLevels(fullName);
  undeposited = undeposited && account.AccountType == AccountKind::OtherCurrentAsset;
  account.SpecialAccount = undeposited ? QString(UndepositedFunds) : QString();
  account.ShortName = names.ShortName;
  account.FullName = names.FullName;
  account.Sublevel = static_cast<qint16>(std::max<qint64>(sublevel, 0));
  account.TotalBalance = ReadMoney(TheAccount(fullName), [&] { return balance; });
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
  const QString id = TrimSpaces(ToText(element.child("TxnID").text().get()));
  const Money amount = ReadMoney(QString(R"(the bill "%1" from %2)").arg(id, vendor), [&] {
    return ToLeadingNumber(element.child("AmountDue").text().get());
  });
  arrived.Add(id, {.VendorName = vendor,
                   .DueDate = dueDate,
                   .AmountDue = amount,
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

void AddBalances(const HostAnswer& answer, const IgnoredAccounts& ignored,
                 Table<AccountRecord>& accounts) {
  constexpr int balanceColumn = 2;
  const AccountIndex index(accounts, AccountIndex::NameKind::Full);
  std::optional<int> slot;
  for (const pugi::xml_node row : answer.Elements("DataRow")) {
    for (const pugi::xml_node child : row.children()) {
      const std::string_view kind = child.name();
      if (kind == "RowData") {
        const QString name =
            StripAccountNumbers(DecodeXmlEntities(ToText(RequiredAttribute(child, "value"))));
        // A credit card may bear the name of a stored bank account, or be folded into one.
        slot = ignored.contains(NameKey(name)) ? std::nullopt
                                               : index.SlotOf(TruncateToThreeLevels(name));
      } else if (kind == "ColData" && AttributeEquals(child, "colID", balanceColumn) && slot) {
        AccountRecord& account = accounts[*slot];
        account.TotalBalance = ReadMoney(TheAccount(account.FullName.Text()), [&] {
          return CheckedSum(Decimal::FromWhole(account.TotalBalance),
                            ToLeadingNumber(RequiredAttribute(child, "value")));
        });
      }
    }
  }
}

}  // namespace

Result<MergeGaps> ParseAccounts(const QByteArray& response, Table<AccountRecord>& accounts,
                                IgnoredAccounts& ignored) {
  ArrivedAccounts arrived(accounts);
  Result<MergeGaps> result =
      ReadItems(HostAnswer(response, "AccountQueryRs"), "the accounts", "AccountRet",
                [&](pugi::xml_node element) { ReadAccount(element, arrived, ignored); });

  auto claimed = arrived.Claim(accounts);
  for (int slot = 0; slot < TableCapacity; ++slot) {
    if (auto& returned = claimed[slot]) {
      returned->UseForBeginningBalance = accounts[slot].UseForBeginningBalance;
      accounts[slot] = std::move(*returned);
    }
  }
  arrived.PlaceNewIn(accounts, &AccountRecord::IsFree);
  if (IsComplete(result)) {
    // Accounts that are gone make room, and of those the ticked ones last.
    arrived.PlaceNewIn(accounts, [](auto& a) { return !a.Returned && !a.UseForBeginningBalance; });
    arrived.PlaceNewIn(accounts, [](auto& a) { return !a.Returned; });
  }
  if (result) result->LeftOut = arrived.Remaining();
  return result;
}

Result<MergeGaps> ParseBalanceSheet(const QByteArray& response, const RegionalFormats& formats,
                                    QDate today, const IgnoredAccounts& ignored,
                                    Table<AccountRecord>& accounts, QDate& asOfDate) try {
  const HostAnswer answer(response, "GeneralSummaryReportQueryRs");
  if (!answer.IsReadable()) return MergeGaps{UnreadableAnswerText("the balance sheet")};

  for (AccountRecord& account : accounts) account.TotalBalance = 0;
  if (const auto error = answer.ErrorMessage()) return Failure{*error, 1};
  if (const auto text = ReportDateText(answer)) asOfDate = ParseReportDate(*text, formats, today);
  AddBalances(answer, ignored, accounts);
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

  auto claimed = arrived.Claim(bills);
  for (int slot = 0; slot < TableCapacity; ++slot) {
    BillRecord& stored = bills[slot];
    if (auto& returned = claimed[slot]) {
      returned->PaymentDate = weeks.EarliestPayment(stored.PaymentDate);
      stored = std::move(*returned);
    } else if (IsComplete(result) && !stored.IsFree()) {
      stored = BillRecord::Blank();
    }
  }
  std::ranges::stable_partition(bills, std::not_fn(&BillRecord::IsFree));
  arrived.PlaceNewIn(bills, &BillRecord::IsFree);
  if (result) result->LeftOut = arrived.Remaining();
  return result;
}

}  // namespace parvenzo
