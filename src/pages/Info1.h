#pragma once

#include <QLabel>

#include "pages/Page.h"

namespace parvenzo {

/// Says why Parvenzo cannot be used. Leaving it always ends the run.
class Info1 : public Page {
 public:
  explicit Info1(State& state);

  void UserDocument_Initialize() override;
  void UserDocument_Terminate() override;

 private:
  QLabel* MessageLabel;
};

}  // namespace parvenzo
