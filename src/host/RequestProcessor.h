#pragma once

#include "host/Company.h"
#include "platform/HostRequestProcessor.h"

namespace tallymoor {

/// Answers TZXML requests from a company, which must outlive it.
class RequestProcessor : public parvenzo::HostRequestProcessor {
 public:
  template <typename T>
  using Result = parvenzo::Result<T>;
  using Status = parvenzo::Status;

  explicit RequestProcessor(const Company& company) : Books(company) {}

  Status OpenConnection(const QString& applicationId, const QString& applicationName) override;
  Result<QString> BeginSession(const QString& companyFile, int openMode) override;
  Result<QString> GetCurrentCompanyFileName(const QString& ticket) override;
  Result<QStringList> SupportedVersions(const QString& ticket) override;
  /// A request that cannot be read is answered too, with an error status.
  Result<QByteArray> ProcessRequest(const QString& ticket, const QByteArray& request) override;
  Status EndSession(const QString& ticket) override;
  Status CloseConnection() override;

 private:
  Status CheckTicket(const QString& ticket) const;
  QStringList Versions() const;

  const Company& Books;
  bool Connected = false;
  /// Empty outside a session.
  QString Ticket;
};

}  // namespace tallymoor
