#pragma once

#include "core/State.h"

// Brings a saved projection up to the current week. Start-up runs both, in this order.
namespace parvenzo {

/// Drops the receipts and adjustments that have passed, moves each per-week adjustment to the
/// column that now holds its week, and resets the saved grid rows.
void RollProjectionForward(ProjectData& data, const WeekCalendar& weeks);

/// Adds projected receipts for the weeks that have come into view since the last projection.
/// When the host cannot give the history nothing changes, so the next start tries again.
Status AppendProjectedReceipts(State& state);

}  // namespace parvenzo
