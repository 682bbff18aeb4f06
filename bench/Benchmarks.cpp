// Each benchmark times its work against a yardstick, in turns, and reports the ratio: that says
// more than a time does about any other machine.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "controls/SheetPainter.h"
#include "core/HostRequests.h"
#include "core/ProjectFile.h"
#include "core/ReceiptsProjection.h"
#include "desktop/QtDesktop.h"
#include "host/RequestProcessor.h"
#include "host/Tallymoor.h"
#include "pages/Payments.h"
#include "platform/ReplaceFile.h"
#include "report/ReportBuilder.h"

namespace parvenzo {
namespace {

// A fixed day keeps the generated ages, weeks and due dates the same on every run. WriteCompany
// spells out the same day as its "today".
const QDate Today(2026, 12, 16);
// Two benchmarks pick from this list with `row % 5`, so it must keep at least five entries.
constexpr const char* TransactionTypes[] = {"Deposit", "Payment", "Sales Receipt", "Transfer",
                                            "Check"};

// A failed step ends the whole run, because work that gives up early would otherwise be reported
// as fast.
void Require(bool condition) {
  if (!condition) qFatal("A benchmark could not do its work.");
}

// Work and yardstick alternate within each iteration, so a machine that slows down midway slows
// both about equally. Only the work's time goes to `SetIterationTime`; the yardstick's is summed
// here and shows up in the counters alone.
template <typename Work, typename Yardstick>
void Compare(benchmark::State& run, Work work, Yardstick yardstick) {
  const auto secondsFor = [](auto& task) {
    QElapsedTimer timer;
    timer.start();
    task();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
  };
  work();  // Once each, unmeasured, to fill the caches.
  yardstick();
  double workSeconds = 0;
  double yardstickSeconds = 0;
  for (auto _ : run) {
    const double seconds = secondsFor(work);
    run.SetIterationTime(seconds);
    workSeconds += seconds;
    yardstickSeconds += secondsFor(yardstick);
  }
  // The library divides this sum by the number of iterations: 0.5 s over 10 iterations is reported
  // as 50 ms.
  run.counters["yardstick_ms"] = {yardstickSeconds * 1e3, benchmark::Counter::kAvgIterations};
  // Both sums cover the same number of turns, so they can be divided as they are: 3 s against 1.5
  // s gives 2.
  run.counters["time_ratio"] = workSeconds / yardstickSeconds;
}

/// A state without a browser, on the real desktop and the real request processor.
struct Bench : Host {
  QString ProgramFolder() const override { return {}; }
  QString LocationURL() const override { return {}; }
  void NavigateTo(const QString& /*address*/) override {}
  Result<std::unique_ptr<HostRequestProcessor>> CreateRequestProcessor() override {
    return std::make_unique<tallymoor::RequestProcessor>(Books);
  }

  /// With that many expenses, of all frequencies and up to three years old, and as many vendors.
  explicit Bench(int rows) {
    App.AsOfDate = Today;
    for (int row = 0; row < rows; ++row) {
      const QString name = QString("Item number %1").arg(row);
      // 37 and 1100 have no common factor, so the ages do not repeat within the first 1100 rows.
      // Row 30 gives 1110 % 1100, an expense 10 days old.
      App.Data.Expenses[row] = {name, Today.addDays(-(row * 37 % 1100)),
                                static_cast<FrequencyCode>(row % FrequencyNames.size()), 100 + row};
      App.Data.OpenBills[row] = {name, Today, 100 + row, QString::number(row),
                                 Today.addDays(row * 7 % 45)};
    }
  }

  // Members are made in this order. The desktop has to come before the state, which is built from
  // its services.
  tallymoor::Company Books;
  QtDesktop Desk{tallymoor::BuiltInHelp()};
  State App{*this, Desk.Services()};
};

// The file lies in `folder`, which removes it when it is destroyed, so the folder must outlive
// every use of the returned path.
QString WriteCompany(const QTemporaryDir& folder, int rows) {
  QJsonArray accounts;
  QJsonArray bills;
  for (int row = 0; row < rows; ++row) {
    const QString id = QString::number(row);
    accounts << QJsonObject{
        {"id", id}, {"name", "Account " + id}, {"type", "Bank"}, {"balance", row}};
    bills << QJsonObject{
        {"id", id}, {"vendor", "Vendor " + id}, {"due", "2027-01-05"}, {"amount", row}};
  }
  const QJsonObject company{
      {"name", "Full"}, {"today", "2026-12-16"}, {"accounts", accounts}, {"bills", bills}};
  const QString path = folder.filePath("Full.tmc");
  ProjectFile file;
  Bench bench(rows);
  // The order counts: the company must be on disk before the project can be loaded from it, and
  // loaded before it is saved. The first step that fails skips the rest and ends the run.
  Require(ReplaceFile(path, QJsonDocument(company).toJson()) &&
          file.LoadProjectFile(path, bench.App.Data) && file.SaveAndClose(bench.App.Data));
  return path;
}

/// Gives its peak memory in MiB.
double RunProbe(const QString& name, const QStringList& arguments) {
  // The probes are expected next to the benchmark's own executable. One that does not start, does
  // not end within Qt's default wait, or reports failure through its exit code stops the run.
  QProcess probe;
  probe.start(QApplication::applicationDirPath() + u'/' + name, arguments);
  Require(probe.waitForFinished() && probe.exitCode() == 0);
  // A probe prints KiB, so 51200 becomes 50.
  return probe.readAllStandardOutput().toDouble() / 1024;
}

// Each turn starts a whole process and waits for its end, so both times include loading the
// program and shutting it down.
void StartToWelcomeAndExit_AgainstEmptyWindow(benchmark::State& run) {
  const QTemporaryDir folder;
  const QString company = WriteCompany(folder, 300);
  double memory = 0;
  double emptyMemory = 0;
  Compare(
      run, [&] { memory = RunProbe("welcome_probe", {company}); },
      [&] { emptyMemory = RunProbe("empty_window_probe", {}); });
  // Each turn overwrites the two memory figures, so these counters describe the last pair of runs
  // and not an average.
  run.counters["peak_MiB"] = memory;
  run.counters["memory_ratio"] = memory / emptyMemory;
}

// The work reads the file and builds a company from it, while the yardstick only parses the same
// bytes, already in memory. The ratio shows what loading costs beyond parsing.
void Load50000Transactions_AgainstParsingAlone(benchmark::State& run) {
  QJsonArray transactions;
  // The remainders spread the rows over 400 days, five types and 299 account names. Dividing by 4
  // gives amounts with quarters, such as 0.75 for row 3.
  for (int row = 0; row < 50'000; ++row) {
    transactions << QJsonObject{{"account", "A-1"},
                                {"date", Today.addDays(-(row % 400)).toString(Qt::ISODate)},
                                {"type", TransactionTypes[row % 5]},
                                {"amount", row / 4.0},
                                {"split", QString("Account %1").arg(row % 299)}};
  }
  const QJsonObject account{{"id", "A-1"}, {"name", "Checking"}, {"type", "Bank"}};
  const QJsonObject company{
      {"name", "Busy"}, {"accounts", QJsonArray{account}}, {"transactions", transactions}};
  const QByteArray bytes = QJsonDocument(company).toJson(QJsonDocument::Compact);
  const QTemporaryDir folder;
  const QString path = folder.filePath("Busy.tmc");
  Require(bool(ReplaceFile(path, bytes)));

  Compare(
      run, [&] { Require(bool(tallymoor::LoadCompany(path))); },
      [&] { Require(QJsonDocument::fromJson(bytes).isObject()); });
}

void Project50000Receipts_AgainstParsingAlone(benchmark::State& run) {
  Bench bench(0);
  // The receipts fill the 42 days before the start of the week: `row % 42` runs from this day to
  // the last day before that start.
  const QDate first = bench.App.Weeks().StartOfWeek().addDays(-42);
  for (int row = 0; row < 50'000; ++row) {
    bench.Books.Transactions << tallymoor::Transaction{"1", first.addDays(row % 42),
                                                       TransactionTypes[row % 5], row * 100,
                                                       QString("Account %1").arg(row % 299)};
  }
  Table<AccountRecord>& accounts = bench.App.Data.HostAccounts;
  // These 300 names cover all the split names used above, "Account 0" to "Account 298".
  for (int slot = 0; slot < 300; ++slot) {
    accounts[slot] = {.ListID = QString::number(slot),
                      .ShortName = QString("Account %1").arg(slot)};
  }
  Require(bool(bench.App.Comm.Open(bench, bench.Desk.System)));
  // The request is made once, outside the timing, so that only reading and projecting its answer
  // is measured.
  const QByteArray answer = *RequestTransactionDetail(bench.App.Comm, {"1"}, first, Today);

  Compare(
      run,
      [&] {
        const auto history = ParseTransactionDetail(answer, first, accounts);
        Require(history && ProjectReceipts(*history, ReceiptsMethod::WeightedAverage));
      },
      [&] { Require(pugi::xml_document().load_buffer(answer.constData(), answer.size())); });
}

/// The real expenses page, on which each call changes an amount.
class ExpenseEdit {
 public:
  // The grid queues its `GridReady` signal when it is first shown. Processing events delivers it
  // before the rows are counted.
  explicit ExpenseEdit(int rows) : Data(rows) {
    Page.UserDocument_Initialize();
    Page.show();
    QApplication::processEvents();
    Require(Cells.rowCount() >= rows);
  }

  // The amount counts up, so no two calls write the same text. Grid commits a typed text through
  // the same `setData`.
  void operator()() { Cells.setData(Cells.index(0, 3), QString::number(++Amount)); }

 private:
  Bench Data;
  Payments Page{Data.App};
  // This runs before the constructor's body, so it relies on the page having its grid as soon as
  // it is constructed.
  GridModel& Cells = Page.findChild<Grid*>()->Cells();
  int Amount = 0;
};

// With ten times the rows, a ratio near 10 means that the cost grows in proportion, and one near 1
// that fixed costs outweigh the rows. The edits go in by reference because Compare takes its tasks
// by value and a widget cannot be copied.
void Recalculate300Expenses_Against30(benchmark::State& run) {
  ExpenseEdit many(300);
  ExpenseEdit few(30);
  Compare(run, std::ref(many), std::ref(few));
}

void BuildReportOf300_Against30(benchmark::State& run) {
  // All that the window does before it can paint: fill the sheet, calculate it, fit the columns.
  const auto build = [](const Bench& bench) {
    const State& app = bench.App;
    const Sheet sheet =
        BuildReportSheet(ReportTemplate::Full(), {app.Data, app.Weeks(), app.Formats});
    SheetPainter(sheet, app.Formats).FitTo(1000, 13, 9);
  };
  // Both are filled once, outside the timing, and are const, so every turn builds from the same
  // data.
  const Bench many(300);
  const Bench few(30);
  Compare(
      run, [&] { build(many); }, [&] { build(few); });
}

// Without manual time the library would time the whole loop body, yardstick included. The minimum
// of 2 seconds therefore counts the work's time alone.
void Timed(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
}

BENCHMARK(StartToWelcomeAndExit_AgainstEmptyWindow)->Apply(Timed);
BENCHMARK(Load50000Transactions_AgainstParsingAlone)->Apply(Timed);
BENCHMARK(Project50000Receipts_AgainstParsingAlone)->Apply(Timed);
BENCHMARK(Recalculate300Expenses_Against30)->Apply(Timed);
BENCHMARK(BuildReportOf300_Against30)->Apply(Timed);

}  // namespace
}  // namespace parvenzo

// The library takes its own flags out of the arguments before Qt reads the rest. The application
// object must exist before a benchmark makes a widget.
int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  const QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
