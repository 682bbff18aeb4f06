#include "host/StopSignals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tallymoor {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler can be given no argument, so this one variable has to be global.
volatile std::sig_atomic_t WakeUpHandle = -1;

void WakeUp(int /*signal*/) {
  const int interruptedError = errno;
  ::eventfd_write(WakeUpHandle, 1);
  errno = interruptedError;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> onStop) {
  WakeUpHandle = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (WakeUpHandle < 0) return;
  Notifier.setSocket(WakeUpHandle);
  Notifier.setEnabled(true);
  QObject::connect(&Notifier, &QSocketNotifier::activated, [onStop = std::move(onStop)] {
    eventfd_t count = 0;
    if (::eventfd_read(WakeUpHandle, &count) == 0) onStop();
  });
  for (const int signal : Signals) std::signal(signal, WakeUp);
}

StopSignals::~StopSignals() {
  for (const int signal : Signals) std::signal(signal, SIG_DFL);
  Notifier.setEnabled(false);
  ::close(WakeUpHandle);
}

}  // namespace tallymoor
