#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "platform/Host.h"
#include "platform/UserDocument.h"

namespace parvenzo {

class DoubleClickGuard;
struct State;

/// The library's one entry. A host makes one for a run, opens `StartAddress`, and asks it for the
/// page behind each address that its browser is sent to.
class Component {
 public:
  /// The host and the desktop's services must outlive the component, and the component its pages.
  Component(Host& host, const Desktop& desktop);
  ~Component();

  /// The start page's address, with the marker that shows that the host opened it.
  QString StartAddress() const;

  /// Null when the address names none of our pages.
  std::unique_ptr<UserDocument> CreatePage(const QString& address);

  /// A failure once the project could not be saved.
  Status Outcome() const;

 private:
  std::unique_ptr<State> App;
  std::unique_ptr<DoubleClickGuard> Clicks;
};

}  // namespace parvenzo
