#pragma once

#include "core/State.h"

// The beginning and the end of a run.
namespace parvenzo {

/// What the information page says to a user who did not come through the host.
inline constexpr QLatin1String OutsideHostMessage(
    "You can only access this feature from within Tallymoor.");

/// Makes the projection ready for the wizard; `address` is the start page's. On false the wizard
/// cannot be used, and the state holds the message for the information page.
bool StartUp(State& state, const QString& address);

/// For every page's Terminate event. When another of our pages follows, the run goes on. Otherwise
/// it closes help and the session, saves the project, and ends the PDF driver.
void SaveAndShutDown(State& state);

}  // namespace parvenzo
