#include "core/ProjectData.h"

namespace parvenzo {

bool AccountRecord::IsBank() const {
  return AccountType == AccountKind::CheckingBank || AccountType == AccountKind::Bank;
}

bool AccountRecord::IsUndepositedFunds() const {
  return SpecialAccount.Text().contains(UndepositedFunds);
}

bool AccountRecord::IsSelectedForReceipts() const {
  // Undeposited funds reach the bank as deposits, and would otherwise count twice.
  return UseForBeginningBalance && AccountType != AccountKind::OtherCurrentAsset;
}

QDate DayZero() {
  static const QDate day(1899, 12, 30);
  return day;
}

QDate UsableDate(QDate date) {
  return date > DayZero() ? date : QDate();
}

std::optional<int> UndepositedFundsSlot(const Table<AccountRecord>& accounts) {
  // One that the host has replaced since stays in the table, but must not hide its successor.
  std::optional<int> found;
  for (int slot = 0; slot < TableCapacity && !accounts[slot].IsFree(); ++slot) {
    const AccountRecord& account = accounts[slot];
    if (account.AccountType != AccountKind::OtherCurrentAsset || !account.IsUndepositedFunds())
      continue;
    if (account.Returned) return slot;
    if (!found) found = slot;
  }
  return found;
}

bool HasBankAccount(const Table<AccountRecord>& accounts) {
  return std::ranges::any_of(LeadingRecords(accounts), [](const AccountRecord& account) {
    return account.IsBank() && account.UseForBeginningBalance;
  });
}

}  // namespace parvenzo
