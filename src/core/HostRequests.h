#pragma once

#include <QDate>
#include <QStringList>

#include "core/TZComm.h"

// The five TZXML requests. Each is sent through the session and gives the host's response text.
namespace parvenzo {

Result<QByteArray> SendCompanyRequest(TZComm& comm);
Result<QByteArray> RequestAccounts(TZComm& comm);
Result<QByteArray> RequestBalanceSheet(TZComm& comm);
Result<QByteArray> RequestUnpaidBills(TZComm& comm);

/// The transactions of the given accounts from `first` to `last`, both included.
Result<QByteArray> RequestTransactionDetail(TZComm& comm, const QStringList& listIds, QDate first,
                                            QDate last);

}  // namespace parvenzo
