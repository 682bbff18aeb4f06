#pragma once

#include <QByteArray>
#include <QStringList>

#include "platform/Interface.h"
#include "platform/Result.h"

namespace parvenzo {

/// The only way to the company's data. Every call blocks until the host has answered.
class HostRequestProcessor : public Interface {
 public:
  virtual Status OpenConnection(const QString& applicationId, const QString& applicationName) = 0;

  /// Gives the ticket for the calls below. An empty `companyFile` means the one that is open.
  virtual Result<QString> BeginSession(const QString& companyFile, int openMode) = 0;

  virtual Result<QString> GetCurrentCompanyFileName(const QString& ticket) = 0;
  virtual Result<QStringList> SupportedVersions(const QString& ticket) = 0;

  /// Answers one TZXML document with another; both are UTF-8.
  virtual Result<QByteArray> ProcessRequest(const QString& ticket, const QByteArray& request) = 0;

  virtual Status EndSession(const QString& ticket) = 0;
  virtual Status CloseConnection() = 0;
};

}  // namespace parvenzo
