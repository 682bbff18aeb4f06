#pragma once

#include <QLatin1String>

#include <memory>

#include "platform/HostRequestProcessor.h"

namespace parvenzo {

/// Carried by the start page's address when the host itself opened it.
inline constexpr QLatin1String HostMarker("KVLTZAPP");

inline constexpr QLatin1String CloseBrowserAddress("tzmr://tzv:closebrowser");

/// Followed by a topic's file name, this addresses that help topic.
inline constexpr QLatin1String HelpAddressPrefix(
    "tzmr://tzv:help?chmandtopic=tools_n.chm::/parvenzo_n/");

/// The accounting application that Parvenzo runs in: its embedded browser and its data.
class Host : public Interface {
 public:
  /// The folder that the pages' addresses begin with.
  virtual QString ProgramFolder() const = 0;

  QString PageAddress(const QString& key) const { return ProgramFolder() + u'\\' + key + ".vbd"; }

  /// The address under which the current page was opened.
  virtual QString LocationURL() const = 0;

  /// Asks for a page or for one of the commands above. The current page is replaced or closed
  /// later, once none of its handlers is running.
  virtual void NavigateTo(const QString& address) = 0;

  virtual Result<std::unique_ptr<HostRequestProcessor>> CreateRequestProcessor() = 0;
};

}  // namespace parvenzo
