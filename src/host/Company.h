#pragma once

#include <QDate>
#include <QList>

#include "platform/Result.h"

/// A stand-in for the accounting application that Parvenzo runs in.
namespace tallymoor {

/// In ten-thousandths of the currency unit.
using Amount = qint64;

struct Account {
  QString Id;
  /// The levels joined by colons.
  QString Name;
  QString Number;
  QString Type;
  QString Special;
  bool Active = true;
  /// Its own, without its sub-accounts.
  Amount Balance = 0;
};

struct Bill {
  QString Id;
  QString Vendor;
  QDate Due;
  Amount Owed = 0;
};

struct Transaction {
  QString AccountId;
  QDate Date;
  QString Type;
  /// Positive for money coming into the account.
  Amount Received = 0;
  /// The last name level of the other account.
  QString Split;
};

struct Company {
  /// Absolute.
  QString FilePath;
  QString Name;
  /// "", "CA" or "UK".
  QString Edition;
  /// Null for a company that goes by the system's date.
  QDate Today;
  QList<Account> Accounts;
  QList<Bill> Bills;
  QList<Transaction> Transactions;
};

struct BalanceSheetRow {
  qsizetype AccountIndex;
  /// With each level's account number in front of it: "1000 · Assets:1100 · Savings".
  QString Name;
};

QList<BalanceSheetRow> BalanceSheetRows(const QList<Account>& accounts);

/// Reads a company file. A failure names the file, the entry and the field.
parvenzo::Result<Company> LoadCompany(const QString& path);

}  // namespace tallymoor
