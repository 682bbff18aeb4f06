#pragma once

#include "core/State.h"

namespace parvenzo {

/// Opens the session, loads the project data file, and merges the host's company name, accounts,
/// balances and unpaid bills into it. On false the reason is in `ProjectFileMessage` or, with the
/// session closed again, in `InfoMessage`.
bool OpenHostSession(State& state);

/// The message box for something that the host could not give us.
Message HostError(const QString& text);

}  // namespace parvenzo
