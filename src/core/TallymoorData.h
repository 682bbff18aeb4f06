#pragma once

#include <QSet>

#include "core/ProjectData.h"
#include "core/RegionalFormats.h"
#include "platform/Result.h"

// Merges the host's responses into the stored tables, keeping what the user chose in earlier runs.
// A failure means that a value could not be read; what was merged before it stays.
namespace parvenzo {

/// What a merge could not do, although start-up may go on.
struct MergeGaps {
  /// Why the response was of no use; empty when it was merged.
  QString Problem;
  /// The records for which the table had no room.
  int LeftOut = 0;
};

/// The full names, as `NameKey` gives them, of the host's accounts whose type is not kept.
using IgnoredAccounts = QSet<QString>;

/// Ticks stay, and so do accounts that the host no longer returns, until their room is needed.
Result<MergeGaps> ParseAccounts(const QByteArray& response, Table<AccountRecord>& accounts,
                                IgnoredAccounts& ignored);

/// Replaces every balance, and `asOfDate` with the report's date. An error status is a failure.
Result<MergeGaps> ParseBalanceSheet(const QByteArray& response, const RegionalFormats& formats,
                                    QDate today, const IgnoredAccounts& ignored,
                                    Table<AccountRecord>& accounts, QDate& asOfDate);

/// Planned payment dates stay unless they have passed. Bills that the host no longer returns have
/// been paid, and go.
Result<MergeGaps> ParseUnpaidBills(const QByteArray& response, const WeekCalendar& weeks,
                                   Table<BillRecord>& bills);

}  // namespace parvenzo
