#include "host/ExitHook.h"

namespace tallymoor {
namespace {

struct LastWords {
  ~LastWords() {
    if (Say) Say();
  }

  std::function<void()> Say;
};

// `exit` destroys the calling thread's objects before any static one, and leaves the stack alone,
// so the program is still whole. An `atexit` function would find some of the statics gone.
thread_local LastWords Pending;

}  // namespace

ExitHook::ExitHook(std::function<void()> onExit) {
  Pending.Say = std::move(onExit);
}

ExitHook::~ExitHook() {
  Pending.Say = nullptr;
}

}  // namespace tallymoor
