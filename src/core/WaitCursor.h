#pragma once

#include "platform/Environment.h"

namespace parvenzo {

/// Shows the hourglass for as long as it lives.
class WaitCursor {
 public:
  explicit WaitCursor(Environment& system) : System(system) { System.BeginWait(); }
  ~WaitCursor() { System.EndWait(); }
  Q_DISABLE_COPY_MOVE(WaitCursor)

 private:
  Environment& System;
};

}  // namespace parvenzo
