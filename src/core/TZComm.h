#pragma once

#include <memory>

#include "platform/Environment.h"
#include "platform/Host.h"

namespace parvenzo {

/// The run's one session with the host's request processor.
class TZComm {
 public:
  /// Connects, begins a session on the open company file, and learns the edition and the file's
  /// path. After a failure, `CloseHostSession` undoes whatever was reached.
  Status Open(Host& host, Environment& system);

  /// Safe to call at any time, and more than once.
  void CloseHostSession();

  Result<QByteArray> SendRequest(const QByteArray& request);

  bool IsUKEdition() const { return HostEdition == "UK"; }

  /// Stands in front of the version number in every request.
  QByteArray XmlVersionPrefix() const { return HostEdition.toLatin1(); }

  const QString& CompanyFilePath() const { return FilePath; }

 private:
  void DetectHostEdition();

  std::unique_ptr<HostRequestProcessor> RequestProcessor;
  bool ConnectionOpen = false;
  bool SessionOpen = false;
  QString SessionTicket;
  /// "", "CA" or "UK".
  QString HostEdition;
  QString FilePath;
};

}  // namespace parvenzo
