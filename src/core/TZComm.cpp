/*
 * Opens, uses and closes the connection to the host. Connection and session each have a flag that
 * is set only once the step has succeeded, so `CloseHostSession` ends just what `Open` reached,
 * even when it stopped halfway.
 */
#include "core/TZComm.h"

#include <tuple>

namespace parvenzo {
namespace {

constexpr int OpenInWhateverModeTheHostUses = 2;

}  // namespace

Status TZComm::Open(Host& host, Environment& system) {
  auto processor = host.CreateRequestProcessor();
  if (!processor) return processor.Error();
  RequestProcessor = std::move(*processor);

  if (Status opened = RequestProcessor->OpenConnection("123", "Parvenzo"); !opened) return opened;
  ConnectionOpen = true;
  system.Yield();

  const auto ticket = RequestProcessor->BeginSession("", OpenInWhateverModeTheHostUses);
  if (!ticket) return ticket.Error();
  SessionTicket = *ticket;
  SessionOpen = true;
  system.Yield();

  DetectHostEdition();
  const auto path = RequestProcessor->GetCurrentCompanyFileName(SessionTicket);
  if (!path) return path.Error();
  FilePath = *path;
  return {};
}

// The first supported version that starts with CA or UK decides: "UK3.0" gives "UK". If none does,
// the edition stays empty. It needs the ticket, so the session must be open.
void TZComm::DetectHostEdition() {
  HostEdition.clear();
  const auto versions = RequestProcessor->SupportedVersions(SessionTicket);
  if (!versions) return;  // Older hosts cannot be asked, and are all of the plain edition.
  for (const QString& version : *versions) {
    const QString code = version.left(2).toUpper();
    if (code == "CA" || code == "UK") {
      HostEdition = code;
      return;
    }
  }
}

void TZComm::CloseHostSession() {
  // A host that cannot say goodbye must not keep the project from being saved.
  if (std::exchange(SessionOpen, false)) std::ignore = RequestProcessor->EndSession(SessionTicket);
  // The session ends before the connection that carries it, and the processor goes last because
  // both calls use it.
  if (std::exchange(ConnectionOpen, false)) std::ignore = RequestProcessor->CloseConnection();
  RequestProcessor.reset();
}

Result<QByteArray> TZComm::SendRequest(const QByteArray& request) {
  // An open session also implies that `RequestProcessor` is set, so this check covers the call
  // below.
  if (!SessionOpen) return Failure{"There is no session with Tallymoor."};
  return RequestProcessor->ProcessRequest(SessionTicket, request);
}

}  // namespace parvenzo
