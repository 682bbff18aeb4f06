#pragma once

#include "desktop/HelpWindow.h"
#include "host/Company.h"

namespace tallymoor {

/// The help topics that are built into the program.
parvenzo::HelpLibrary BuiltInHelp();

/// Opens Parvenzo on the company, and returns when its window has been closed. The application
/// object must exist.
void RunTallymoor(const Company& company);

}  // namespace tallymoor
