/*
 * Turns the account table into drop-down strings, passing over accounts whose type, undeposited
 * funds mark or name rules them out.
 */
#include "pages/ExpenseAccounts.h"

namespace parvenzo {
namespace {

/// Empty for a type that nothing is paid to.
QString TypeNameOf(AccountKind type) {
  switch (type) {
    case AccountKind::OtherCurrentAsset:
      return "Other Current Asset";
    case AccountKind::OtherCurrentLiability:
      return "Other Current Liability";
    case AccountKind::LongTermLiability:
      return "Long Term Liability";
    case AccountKind::Expense:
      return "Expense";
    case AccountKind::OtherExpense:
      return "Other Expense";
    default:
      return {};
  }
}

/// These are booked like expenses, but no cash leaves for them.
bool IsAllowedExpenseAccount(const QString& name) {
  // Matches part of a name in either case, so "Accumulated Depreciation" is ruled out too.
  return std::ranges::none_of(
      std::array{"AMORTIZATION", "DEPRECIATION", "BAD DEBT", "UNDEPOSITED FUNDS"},
      [&name](const char* word) { return name.contains(word, Qt::CaseInsensitive); });
}

}  // namespace

QStringList ExpenseAccountItems(const Table<AccountRecord>& accounts) {
  QStringList items;
  for (const AccountRecord& account : LeadingRecords(accounts)) {
    QString name = account.ShortName.Text();
    const QString type = TypeNameOf(account.AccountType);
    if (type.isEmpty() || account.IsUndepositedFunds() || !IsAllowedExpenseAccount(name)) continue;
    // A short name "R&D" at sublevel 2 gets eight spaces and becomes "R&&D", then come the type
    // and the full name on lines of their own. The full name keeps its single ampersand.
    items << QString(account.Sublevel * 4, u' ') + name.replace(u'&', "&&") + u'\n' + type + u'\n' +
                 account.FullName.Text();
  }
  return items;
}

}  // namespace parvenzo
