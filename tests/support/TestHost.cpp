/*
 * Serves a small made-up company through the real request processor, with a layer in between that
 * logs requests and can answer them itself. TestHost owns the company, the temporary folder and
 * the interceptors; the processors it creates refer back to it, so it must outlive them.
 * SavedProject and SaveProject read and write the project file in the same folder, and CoreTest
 * starts a run on top of it all.
 */
#include "support/TestHost.h"

#include "core/ProjectLayout.h"
#include "core/Run.h"
#include "host/RequestProcessor.h"
#include "support/Files.h"

namespace parvenzo {
namespace {

// Amounts count ten-thousandths, so a bill of 70 is held as 700,000.
constexpr tallymoor::Amount Units = 10'000;

class InterceptedProcessor : public tallymoor::RequestProcessor {
 public:
  explicit InterceptedProcessor(TestHost& host) : RequestProcessor(host.Books), Owner(host) {}

  Result<QString> BeginSession(const QString& companyFile, int openMode) override {
    // Returns before InSession is set, so a refused connection does not count as an open session.
    if (Owner.ConnectionFailure) return *Owner.ConnectionFailure;
    Owner.InSession = true;
    return RequestProcessor::BeginSession(companyFile, openMode);
  }

  Status EndSession(const QString& ticket) override {
    Owner.InSession = false;
    return RequestProcessor::EndSession(ticket);
  }

  Result<QByteArray> ProcessRequest(const QString& ticket, const QByteArray& request) override {
    // Logged before the interceptors are tried, so Requests also holds those that never reach the
    // real processor.
    Owner.Requests << request;
    for (const auto [name, intercept] : Owner.Interceptors.asKeyValueRange()) {
      // The "<" keeps a name from matching the tail of a longer one: "BillQuery" finds
      // "<BillQueryRq" but not "<OtherBillQueryRq". The first match in key order answers for the
      // whole request.
      if (request.contains("<" + name + "Rq")) return intercept();
    }
    return RequestProcessor::ProcessRequest(ticket, request);
  }

 private:
  TestHost& Owner;
};

}  // namespace

// The ampersands in the company and account names need escaping wherever they go into XML.
TestHost::TestHost() {
  Books = {
      .FilePath = Folder.filePath("Acme.tmc"),
      .Name = "Acme & Sons",
      .Today = Wednesday,
      .Accounts = {{"A-1", "Undeposited Funds", "", "OtherCurrentAsset", "UndepositedFunds", true,
                    40 * Units},
                   {"A-2", "Checking", "1000", "Bank", "", true, 1000 * Units},
                   {"A-3", "Savings", "", "Bank", "", true, 500 * Units},
                   {"A-4", "Premises", "", "Expense"},
                   {"A-5", "Premises:Heat & Light", "", "Expense", "", false},
                   {"A-6", "Depreciation of tools", "", "Expense"},
                   {"A-7", "Sales", "", "Income"}},
      .Bills = {{"B-1", "Oak", Day("2026-12-01"), 70 * Units},
                {"B-2", "Elm", Day("2026-12-22"), 30 * Units},
                {"B-3", "Oak", Day("2027-01-05"), 200 * Units}},
  };
  for (int week = 1; week <= 6; ++week) {
    // Week 1 falls 42 days before Wednesday, on 4 November, with 100; week 6 falls 7 days before,
    // on 9 December, with 600.
    Books.Transactions << tallymoor::Transaction{"A-2", Wednesday.addDays(7 * (week - 7)),
                                                 "Deposit", week * 100 * Units};
  }
  // The company's figures are in Books; the file itself holds just an empty JSON object.
  WriteFile(Books.FilePath, "{}");
}

Result<std::unique_ptr<HostRequestProcessor>> TestHost::CreateRequestProcessor() {
  return std::make_unique<InterceptedProcessor>(*this);
}

ProjectData TestHost::SavedProject() const {
  const QByteArray bytes = ReadFile(ProjectPath());
  EXPECT_EQ(bytes.size(), ProjectFileSize);
  // Padding with zeros gives UnpackProject a full-sized block even if the file was short or could
  // not be read, so the test fails on the size and still goes on.
  return UnpackProject(bytes.leftJustified(ProjectFileSize, '\0'));
}

void TestHost::SaveProject(const std::function<void(ProjectData&)>& edit) const {
  ProjectData data{{.FileVersion = CurrentFileVersion, .CompanyFileName = "Acme.tmc"}};
  for (int week = 0; week < WeekColumns; ++week) {
    data.Project.WeekEndDates[week] = WeekCalendar(Books.Today).SaturdayOf(week);
  }
  // Runs after the defaults are set, so a test can override the version, the name or the week
  // dates.
  edit(data);
  WriteFile(ProjectPath(), PackProject(data));
}

void TestHost::Answer(const QByteArray& request, const Result<QByteArray>& response) {
  // The response is captured by value and serves until another answer for the same name replaces
  // it.
  Interceptors[request] = [response] { return response; };
}

void TestHost::AnswerWithError(const QByteArray& request, const QByteArray& message) {
  Answer(request, Response(request, "", "Error", message));
}

// Content and message go in unescaped, so they must already be valid XML. "Info" gives status code
// 0, and other severities give 7.
QByteArray Response(const QByteArray& request, const QByteArray& content,
                    const QByteArray& severity, const QByteArray& message) {
  return "<TZXML><TZXMLMsgsRs><" + request + "Rs statusCode=\"" + (severity == "Info" ? "0" : "7") +
         "\" statusSeverity=\"" + severity + "\" statusMessage=\"" + message + "\">" + content +
         "</" + request + "Rs></TZXMLMsgsRs></TZXML>";
}

bool CoreTest::Start() {
  return StartUp(App, "Start.vbd?KVLTZAPP");
}

}  // namespace parvenzo
