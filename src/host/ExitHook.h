#pragma once

#include <functional>

namespace tallymoor {

/// While it lives, a call of `exit` on this thread runs `onExit` first. That is how Qt ends the
/// process when it loses the X display. There can be only one at a time.
class ExitHook {
 public:
  explicit ExitHook(std::function<void()> onExit);
  ~ExitHook();
};

}  // namespace tallymoor
