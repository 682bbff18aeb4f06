#pragma once

#include <QSocketNotifier>

#include <functional>

namespace tallymoor {

/// While it lives, an interrupt, a request to terminate or a lost terminal calls `onStop` from the
/// event loop instead of ending the process. There can be only one at a time.
class StopSignals {
 public:
  explicit StopSignals(std::function<void()> onStop);
  ~StopSignals();

 private:
  QSocketNotifier Notifier{QSocketNotifier::Read};
};

}  // namespace tallymoor
