#pragma once

#include "core/State.h"
#include "report/ModalWindow.h"

namespace parvenzo {

/// The About window. No page offers it.
class About : public ModalWindow {
 public:
  About(State& state, QWidget* owner);
};

}  // namespace parvenzo
