/*
 * Keeps one connection and one session for a company, and turns request documents into response
 * documents. OpenConnection must come first, then BeginSession, whose ticket the later queries and
 * requests have to show until EndSession or CloseConnection clears it. ProcessRequest hands the
 * request elements to AnswerRequest in order and writes a status on each answer. A wrong ticket
 * comes back as a failed Result, but an unreadable or refused request as a response that carries
 * the error.
 */
#include "host/RequestProcessor.h"

#include <QUuid>

#include "host/CompanyAnswers.h"

namespace tallymoor {
namespace {

using parvenzo::Failure;
using parvenzo::Result;
using parvenzo::Status;

constexpr qint32 NoSessionCode = static_cast<qint32>(0x8004040C);
constexpr qint32 UnreadableRequestCode = 1000;

/// The version that a request names in its document type or in a processing instruction.
QString VersionOf(const pugi::xml_document& request) {
  // The first document type or tzxml instruction decides. In a document type the version runs from
  // after TZD to the next double slash; in an instruction it is the first quoted text, so
  // version="2.0" gives 2.0.
  for (const pugi::xml_node node : request.children()) {
    const QString text = node.value();
    if (node.type() == pugi::node_doctype) return text.section(" TZD ", 1).section("//", 0, 0);
    if (node.type() == pugi::node_pi && node.name() == std::string_view("tzxml")) {
      return text.section(u'"', 1, 1);
    }
  }
  // An empty version is in neither list that Versions() can give, so the requests of such a
  // document are refused.
  return {};
}

void SetStatus(pugi::xml_node element, const Status& status) {
  element.append_attribute("statusCode") = status ? 0 : status.Error().Code;
  element.append_attribute("statusSeverity") = status ? "Info" : "Error";
  element.append_attribute("statusMessage") =
      status ? "Status OK" : qUtf8Printable(status.Error().Reason);
}

QByteArray TextOf(const pugi::xml_document& document) {
  struct Collector : pugi::xml_writer {
    void write(const void* data, size_t size) override {
      Bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray Bytes;
  } collector;
  document.save(collector, "", pugi::format_raw, pugi::encoding_utf8);
  return collector.Bytes;
}

}  // namespace

Status RequestProcessor::OpenConnection(const QString& /*applicationId*/,
                                        const QString& /*applicationName*/) {
  Connected = true;
  return {};
}

Result<QString> RequestProcessor::BeginSession(const QString& companyFile, int /*openMode*/) {
  if (!Connected) return Failure{"No connection is open.", NoSessionCode};
  if (!companyFile.isEmpty() && companyFile != Books.FilePath) {
    return Failure{"Another company file is open.", NoSessionCode};
  }
  // A second BeginSession replaces the ticket, and the earlier one is refused from then on.
  Ticket = QUuid::createUuid().toString();
  return Ticket;
}

Result<QString> RequestProcessor::GetCurrentCompanyFileName(const QString& ticket) {
  if (const Status valid = CheckTicket(ticket); !valid) return valid.Error();
  return Books.FilePath;
}

Result<QStringList> RequestProcessor::SupportedVersions(const QString& ticket) {
  if (const Status valid = CheckTicket(ticket); !valid) return valid.Error();
  return Versions();
}

Result<QByteArray> RequestProcessor::ProcessRequest(const QString& ticket,
                                                    const QByteArray& request) {
  if (const Status valid = CheckTicket(ticket); !valid) return valid.Error();

  pugi::xml_document asked;
  // By default pugixml skips document types and processing instructions, and VersionOf needs both.
  const bool parsed = asked.load_buffer(request.constData(), request.size(),
                                        pugi::parse_default | pugi::parse_doctype | pugi::parse_pi);
  const pugi::xml_node requests = asked.child("TZXML").child("TZXMLMsgsRq");
  pugi::xml_document response;
  pugi::xml_node answers = response.append_child("TZXML").append_child("TZXMLMsgsRs");
  // A child looked up in a missing node is itself an empty node, so this one test also covers a
  // document without the two outer elements.
  if (!parsed || !requests.first_child()) {
    SetStatus(answers, Failure{"The request could not be read.", UnreadableRequestCode});
    return TextOf(response);
  }

  const bool understood = Versions().contains(VersionOf(asked));
  const bool stopOnError = requests.attribute("onError").value() == std::string_view("stopOnError");
  for (const pugi::xml_node element : requests.children()) {
    if (element.type() != pugi::node_element) continue;
    QByteArray name = element.name();
    // CompanyQueryRq is answered by CompanyQueryRs; a name without the ending just gets Rs added.
    if (name.endsWith("Rq")) name.chop(2);
    pugi::xml_node answer = answers.append_child((name + "Rs").constData());
    if (const pugi::xml_attribute id = element.attribute("requestID")) answer.append_copy(id);

    const Status status =
        understood ? AnswerRequest(Books, element, answer)
                   : Failure{"This edition does not take that version.", UnreadableRequestCode};
    SetStatus(answer, status);
    // The failed answer stays in the response, and the requests after it get none.
    if (!status && stopOnError) break;
  }
  return TextOf(response);
}

Status RequestProcessor::EndSession(const QString& ticket) {
  const Status valid = CheckTicket(ticket);
  if (valid) Ticket.clear();
  return valid;
}

Status RequestProcessor::CloseConnection() {
  Connected = false;
  Ticket.clear();
  return {};
}

Status RequestProcessor::CheckTicket(const QString& ticket) const {
  // Outside a session Ticket is empty, and without the first test an empty ticket would then be
  // accepted.
  if (!Ticket.isEmpty() && ticket == Ticket) return {};
  return Failure{"The ticket belongs to no session.", NoSessionCode};
}

QStringList RequestProcessor::Versions() const {
  // An Edition of UK takes only UK2.0, not plain 2.0.
  if (Books.Edition.isEmpty()) return {"1.0", "2.0", "2.1"};
  return {Books.Edition + "2.0"};
}

}  // namespace tallymoor
