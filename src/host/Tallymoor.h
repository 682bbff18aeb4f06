#pragma once

#include "desktop/HelpWindow.h"
#include "host/Company.h"

namespace tallymoor {

/// The help topics that are built into the program.
parvenzo::HelpLibrary BuiltInHelp();

/// Writes the reason for a failure to standard error, and gives the program's exit status.
int Conclude(const parvenzo::Status& outcome);

/// Opens Parvenzo on the company, and returns when its window has been closed: with a failure if
/// the project could not be saved. The application object must exist.
parvenzo::Status RunTallymoor(const Company& company);

}  // namespace tallymoor
