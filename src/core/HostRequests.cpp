/*
 * Builds the TZXML request texts and sends them through the session, handing back the host's
 * response or failure as it came. The company, account and bill requests share one envelope, while
 * the balance sheet and transaction requests are assembled piece by piece. All of them take their
 * version from `Version`, so a regional edition affects each one. Texts known only at run time,
 * such as list IDs, go through `Element`, which escapes them.
 */
#include "core/HostRequests.h"

#include <QByteArrayList>

// The requests differ in their quotes and blanks. A host may rely on exactly these texts, so they
// are written out rather than generated.
namespace parvenzo {
namespace {

constexpr char CommentedDeclaration[] = R"(<?xml version="1.0" ?><!-- A request of Parvenzo -->)";
constexpr char Declaration[] = R"(<?xml version="1.0"?>)";

/// Names the protocol's maker. Nobody fetches it.
constexpr char ProtocolAddress[] = "http://developer.vantrel.invalid";

/// The regional editions speak one version; the plain one has a version for each request.
QByteArray Version(const TZComm& comm, const char* plainVersion) {
  // With a prefix "XX" the result is "XX2.0", whatever `plainVersion` is.
  const QByteArray prefix = comm.XmlVersionPrefix();
  return prefix.isEmpty() ? QByteArray(plainVersion) : prefix + "2.0";
}

QByteArray PublicId(const QByteArray& version) {
  return "-//VANTREL//DTD TZXML TZD " + version + "//EN";
}

// `request` is inserted as it stands, so it has to be well-formed XML already.
QByteArray Envelope(const QByteArray& version, const char* onError, const char* request) {
  return "<!DOCTYPE TZXML PUBLIC '" + PublicId(version) + "' '" + ProtocolAddress + "'>" +
         R"(<TZXML><TZXMLMsgsRq onError = ")" + onError + R"(">)" + request +
         "</TZXMLMsgsRq></TZXML>";
}

// The escapes for angle brackets, ampersands and double quotes are ones that XML knows too, so
// `text` can't end the element early. The declarations name no encoding, which in XML means UTF-8.
// `name` is not escaped.
QByteArray Element(const QByteArray& name, const QString& text) {
  return "<" + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">";
}

}  // namespace

Result<QByteArray> SendCompanyRequest(TZComm& comm) {
  return comm.SendRequest(CommentedDeclaration +
                          Envelope(Version(comm, "2.0"), "stopOnError", "<CompanyQueryRq/>"));
}

Result<QByteArray> RequestAccounts(TZComm& comm) {
  constexpr char request[] = R"(<AccountQueryRq requestID = "1" />)";
  return comm.SendRequest(CommentedDeclaration +
                          Envelope(Version(comm, "2.1"), "continueOnError", request));
}

// The host does the filtering, so the response should hold no paid bills.
Result<QByteArray> RequestUnpaidBills(TZComm& comm) {
  constexpr char request[] =
      R"(<BillQueryRq requestID = "1"><PaidStatus>NotPaidOnly</PaidStatus></BillQueryRq>)";
  return comm.SendRequest(Declaration + Envelope(Version(comm, "1.0"), "continueOnError", request));
}

Result<QByteArray> RequestBalanceSheet(TZComm& comm) {
  // Unlike `Envelope`, this doctype uses double quotes and gives no address. The parts are joined
  // without a separator, so the request is a single line.
  const QByteArrayList parts{
      Declaration,
      R"(<!DOCTYPE TZXML PUBLIC ")" + PublicId(Version(comm, "2.0")) + R"(" >)",
      R"(<TZXML><TZXMLMsgsRq onError="continueOnError">)",
      "<GeneralSummaryReportQueryRq>",
      Element("GeneralSummaryReportType", "BalanceSheetStandard"),
      "</GeneralSummaryReportQueryRq></TZXMLMsgsRq></TZXML>",
  };
  return comm.SendRequest(parts.join());
}

// The dates go out as year-month-day, and an invalid `QDate` would give an empty element. An empty
// `listIds` sends a filter element with nothing in it.
Result<QByteArray> RequestTransactionDetail(TZComm& comm, const QStringList& listIds, QDate first,
                                            QDate last) {
  QByteArrayList lines{
      Declaration,
      R"(<?tzxml version=")" + Version(comm, "2.0") + R"("?>)",
      "<TZXML>",
      "<!-- onError may be set to continueOnError or stopOnError-->",
      R"(<TZXMLMsgsRq onError="continueOnError">)",
      R"(<CustomDetailReportQueryRq requestID = "1.0">)",
      Element("CustomDetailReportType", "CustomTxnDetail"),
      "<ReportPeriod>",
      Element("FromReportDate", first.toString(Qt::ISODate)),
      Element("ToReportDate", last.toString(Qt::ISODate)),
      "</ReportPeriod>",
      "<ReportAccountFilter>",
  };
  // The filter element was opened at the end of the initial list and is closed right after the
  // last ID, so nothing else may be added in between.
  for (const QString& listId : listIds) lines << Element("ListID", listId);
  lines << "</ReportAccountFilter>" << Element("SummarizeRowsBy", "Account");
  for (const char* column : {"TxnNumber", "TxnType", "Amount", "SplitAccount", "Date"}) {
    lines << Element("IncludeColumn", column);
  }
  lines += {"</CustomDetailReportQueryRq>", "</TZXMLMsgsRq>", "</TZXML>"};
  // The lines are joined with CR LF, and `join` adds none after the last, so the final one is
  // appended here.
  return comm.SendRequest(lines.join("\r\n") + "\r\n");
}

}  // namespace parvenzo
