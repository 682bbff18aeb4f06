#pragma once

#include "report/ModalWindow.h"

namespace parvenzo {

/// Shows a picture of a finished report, and scrolls it where `page` is not tall enough for it.
class Sample : public ModalWindow {
 public:
  explicit Sample(QWidget& page);
};

}  // namespace parvenzo
