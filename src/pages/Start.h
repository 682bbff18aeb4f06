#pragma once

#include "pages/Page.h"
#include "pages/ProgressPanel.h"

namespace parvenzo {

/// The page that the host opens. It shows the loading panel while Parvenzo starts.
class Start : public Page {
 public:
  explicit Start(State& state);

  void UserDocument_Show() override;
  /// Leaving this page never ends the run: the page that follows does that.
  void UserDocument_Terminate() override {}

 private:
  ProgressPanel* LoadingPanel;
};

}  // namespace parvenzo
