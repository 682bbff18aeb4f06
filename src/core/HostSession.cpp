/*
 * Opens the session with the host, loads the project file of the company that is open there and
 * merges the host's data into it. The order matters: the load needs the company file path from the
 * open session, and the queries write into the loaded data. A failed query doesn't stop the ones
 * after it, but it makes the whole opening fail. The reason is left in the state, with file
 * trouble in `ProjectFileMessage` and host trouble in `InfoMessage`.
 */
#include "core/HostSession.h"

#include "core/HostAnswer.h"
#include "core/HostRequests.h"
#include "core/TallymoorData.h"

namespace parvenzo {
namespace {

// Both values exceed the positive range of `qint32`, so the casts make them negative. `Explain`
// casts a code back to unsigned before it prints one.
constexpr qint32 NotRunningCode = static_cast<qint32>(0x80040416);
constexpr qint32 RefusedCode = static_cast<qint32>(0x8004041A);
constexpr qint32 PermissionDeniedCode = 70;

Message HostWarning(const QString& text) {
  return {text, "Warning from Tallymoor", MessageIcon::Exclamation};
}

QString Explain(const Failure& failure) {
  switch (failure.Code) {
    case NotRunningCode:
      return "Tallymoor is not running.";
    case RefusedCode:
      return failure.Reason;
    case PermissionDeniedCode:
      return "You need Sensitive Accounting Activities permission to perform this action.\r\r"
             "Ask your Tallymoor administrator to grant you this permission.";
    default:
      // The code follows the reason on its own line in hexadecimal, so code 13 appears as "D".
      return failure.Reason + u'\r' +
             QString::number(static_cast<quint32>(failure.Code), 16).toUpper();
  }
}

// An unreadable value ends the reading quietly, and a name that was already stored stays. A
// response with no answer element changes nothing.
void ParseCompanyResponse(const QByteArray& response, State& state) try {
  const HostAnswer answer(response, "CompanyQueryRs");
  for (const pugi::xml_node element : answer.StatusElements()) {
    const HostStatus status = StatusOf(element);
    if (status.Level == HostStatus::Severity::Error) {
      state.Desk.Messages.Show(HostError(status.Text));
      return;
    }
    if (status.Level == HostStatus::Severity::Warning) {
      state.Desk.Messages.Show(HostWarning(status.Text));
    }
    // `child` on a null node gives another null node, so a missing `CompanyRet` needs no test of
    // its own.
    if (const pugi::xml_node name = element.child("CompanyRet").child("CompanyName")) {
      state.CompanyName = DecodeXmlEntities(ToText(name.text().get()));
    }
  }
} catch (const UnreadableValue&) {
  // The name only heads the report; the projection is sound without it.
}

/// Fails only when the host refuses, which is how it says that the user lacks the permission.
Status QueryCompanyInfo(State& state) {
  const Result<QByteArray> response = SendCompanyRequest(state.Comm);
  // No response counts as success here: the company name stays as it was and the other queries
  // still run.
  if (!response) return {};
  ParseCompanyResponse(*response, state);
  // This searches the raw text, so it works even if parsing gave up, but it expects double quotes
  // and no blanks around the equals sign. It runs after the parsing, so the host's own error
  // message is shown before the permission text.
  if (response->toUpper().contains(R"(STATUSSEVERITY="ERROR")")) {
    return Failure{.Code = PermissionDeniedCode};
  }
  return {};
}

/// Runs the start-up queries. Each one runs whatever became of the others.
class StartUpQueries {
 public:
  explicit StartUpQueries(State& state) : App(state) {}

  /// The last failure, if there was any. Otherwise it tells the user what the projection lacks.
  Status Run() {
    if (const Status company = QueryCompanyInfo(App); !company) Outcome = company;
    ProjectData& data = App.Data;
    IgnoredAccounts ignored;
    // The accounts come before the balance sheet, whose parser is given both the account table and
    // `ignored`.
    Merge(RequestAccounts, "account", [&](const QByteArray& response) {
      return ParseAccounts(response, data.HostAccounts, ignored);
    });
    Merge(RequestBalanceSheet, "balance", [&](const QByteArray& response) {
      return ParseBalanceSheet(response, App.Formats, App.Desk.System.Now().date(), ignored,
                               data.HostAccounts, App.AsOfDate);
    });
    Merge(RequestUnpaidBills, "unpaid bill", [&](const QByteArray& response) {
      return ParseUnpaidBills(response, App.Weeks(), data.OpenBills);
    });
    // After a failure the gaps are not shown, because the caller then gives up the session.
    if (Outcome) ShowGaps();
    return Outcome;
  }

 private:
  template <typename Parse>
  void Merge(Result<QByteArray> (*request)(TZComm&), const QString& record, Parse parse) {
    App.Desk.System.Yield();
    const Result<QByteArray> response = request(App.Comm);
    const Result<MergeGaps> gaps = response ? parse(*response) : response.Error();
    if (!gaps) {
      // A later failure replaces an earlier one and a success clears nothing, so a missing
      // permission is reported only if the three merges succeed.
      Outcome = gaps.Error();
      return;
    }
    // Several queries may report the same problem; the user sees it once.
    if (!gaps->Problem.isEmpty() && !Problems.contains(gaps->Problem)) Problems << gaps->Problem;
    if (gaps->LeftOut > 0) {
      // Three accounts and one bill left out become "3 accounts" and "1 unpaid bill", which
      // `ShowGaps` joins with "and".
      LeftOut << QString("%1 %2%3").arg(gaps->LeftOut).arg(record, gaps->LeftOut == 1 ? "" : "s");
    }
  }

  void ShowGaps() {
    if (!Problems.isEmpty()) App.Desk.Messages.Show(HostError(Problems.join(u'\n')));
    if (LeftOut.isEmpty()) return;
    App.Desk.Messages.Show(HostWarning(
        QString("Parvenzo has room for %1 accounts and %1 unpaid bills. The projection leaves "
                "out %2.")
            .arg(TableCapacity)
            .arg(LeftOut.join(" and "))));
  }

  State& App;
  Status Outcome;
  QStringList Problems;
  QStringList LeftOut;
};

}  // namespace

// True means that the file is loaded and every merge succeeded. When the session can't be opened,
// neither the load nor the queries run.
bool OpenHostSession(State& state) {
  Status status = state.Comm.Open(state.Tallymoor, state.Desk.System);
  if (status) {
    const Status loaded = state.File.LoadProjectFile(state.Comm.CompanyFilePath(), state.Data);
    // A successful load empties the message, so one from an earlier attempt doesn't linger.
    state.ProjectFileMessage = loaded ? QString() : loaded.Error().Reason;
    if (!loaded) return false;
    state.Desk.System.Yield();
    status = StartUpQueries(state).Run();
  }
  if (status) return true;

  // Reached when the session didn't open or a query failed; a failed load has returned already
  // with its own message.
  state.InfoMessage = Explain(status.Error());
  state.Comm.CloseHostSession();
  return false;
}

Message HostError(const QString& text) {
  return {text, "Error from Tallymoor", MessageIcon::Exclamation};
}

}  // namespace parvenzo
