#pragma once

#include "core/State.h"

namespace parvenzo {

/// The receipts of six past weeks, the oldest first.
using ReceiptsHistory = std::array<Decimal, ProjectedWeeks>;

/// Sums the receipts in a transaction-detail response over the six weeks from `firstDay`. Money
/// that only moves between two selected accounts is no receipt.
Result<ReceiptsHistory> ParseTransactionDetail(const QByteArray& response, QDate firstDay,
                                               const Table<AccountRecord>& accounts);

/// Fails when an amount would be too large to store.
Result<ProjectedAmounts> ProjectReceipts(const ReceiptsHistory& history, ReceiptsMethod method);

/// Asks the host for the history of the selected accounts and sets `ProjectedReceipts` and
/// `LastProjectedWeek`. With no account selected, or on failure, it changes nothing.
Status ComputeReceiptsProjection(State& state, ReceiptsMethod method);

/// The item that carries a projected amount.
DatedItem ProjectedReceipt(QDate sunday, Money amount);

}  // namespace parvenzo
