/*
 * Translates between the host's account type names and their codes, and tells which types the
 * project keeps. One constant table drives all three lookups, so a type without a row can't be
 * recognised, listed or kept. `Unknown` has no row: it is the answer for a name that matches
 * nothing.
 */
#include "core/AccountType.h"

#include <algorithm>

#include "core/FixedText.h"

namespace parvenzo {
namespace {

struct HostType {
  AccountKind Code;
  const char* Name;
  bool Kept;
};

using enum AccountKind;

// Searches go by code or name, not by position, so the order of the rows decides just the order of
// `AccountTypeNames`.
constexpr HostType HostTypes[] = {
    {CheckingBank, "CheckingBank", true},
    {Bank, "Bank", true},
    {AccountsReceivable, "AccountsReceivable", true},
    {OtherCurrentAsset, "OtherCurrentAsset", true},
    {FixedAsset, "FixedAsset", false},
    {OtherAsset, "OtherAsset", false},
    {AccountsPayable, "AccountsPayable", false},
    {CreditCard, "CreditCard", false},
    {OtherCurrentLiability, "OtherCurrentLiability", true},
    {LongTermLiability, "LongTermLiability", true},
    {Equity, "Equity", false},
    {NonPosting, "NonPosting", false},
    {Income, "Income", false},
    {OtherIncome, "OtherIncome", false},
    {CostOfGoodsSold, "CostOfGoodsSold", false},
    {Expense, "Expense", true},
    {OtherExpense, "OtherExpense", true},
};

}  // namespace

AccountKind AccountTypeCode(const QString& name) {
  const QString trimmed = TrimSpaces(name);
  for (const HostType& type : HostTypes) {
    if (trimmed.compare(QLatin1String(type.Name), Qt::CaseInsensitive) == 0) return type.Code;
  }
  return Unknown;
}

QStringList AccountTypeNames() {
  QStringList names;
  for (const HostType& type : HostTypes) names << type.Name;
  return names;
}

// `Unknown` matches no row and therefore gives false.
bool IsKeptAccountType(AccountKind type) {
  return std::ranges::any_of(
      HostTypes, [type](const HostType& known) { return known.Code == type && known.Kept; });
}

}  // namespace parvenzo
