#pragma once

#include <QStringList>

namespace parvenzo {

/// The host's account types. The numbers are stored.
enum class AccountKind : qint16 {
  Unknown,
  CheckingBank,
  Bank,
  AccountsReceivable,
  OtherCurrentAsset,
  FixedAsset,
  OtherAsset,
  AccountsPayable,
  CreditCard,
  OtherCurrentLiability,
  LongTermLiability,
  Equity,
  NonPosting,
  Income,
  OtherIncome,
  CostOfGoodsSold,
  Expense,
  OtherExpense,
};

/// The type that the host calls `name`, whatever its case and the spaces around it.
AccountKind AccountTypeCode(const QString& name);

QStringList AccountTypeNames();

/// Whether accounts of this type are taken into the project.
bool IsKeptAccountType(AccountKind type);

}  // namespace parvenzo
