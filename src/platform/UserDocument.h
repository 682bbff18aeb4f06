#pragma once

#include "platform/Interface.h"

class QWidget;

namespace parvenzo {

/// A page as the host's browser sees it. The browser sends the events in the order below, and
/// ends the previous page before it initialises the next.
class UserDocument : public Interface {
 public:
  /// What the browser shows; it lives exactly as long as this object.
  virtual QWidget& Widget() = 0;

  virtual void UserDocument_Initialize() = 0;
  virtual void UserDocument_Show() = 0;
  virtual void UserDocument_EnterFocus() = 0;

  /// The page's last chance to store itself.
  virtual void UserDocument_Terminate() = 0;
};

}  // namespace parvenzo
