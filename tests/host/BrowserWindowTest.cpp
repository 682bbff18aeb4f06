/*
 * Checks how the browser window starts, ends and saves when something gets in the way: a signal,
 * an early close, a page opened directly, a locked project file or an exception. The host is a
 * test double whose Interceptors run code in the middle of a query, and whose InSession flag and
 * saved project show what was left behind. Run() drives the event loop until the window has
 * closed, so whatever is to happen meanwhile is queued before it.
 */
#include <QProgressBar>
#include <QTest>

#include <csignal>

#include "host/BrowserWindow.h"
#include "host/StopSignals.h"
#include "support/Files.h"
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using BrowserWindowTest = WizardTest;

TEST_F(BrowserWindowTest, ASignalUnwindsOpenDialogsAndThenSavesTheProject) {
  for (const int signal : {SIGINT, SIGTERM}) {
    Launch("AccPay");
    // Installed before the signal is raised, whose default action would end the test process, and
    // removed again at the end of each round.
    const tallymoor::StopSignals stopSignals([this] { Browser->RequestClose(); });
    // The signal's number doubles as the day, 2 for SIGINT and 15 for SIGTERM, so the second round
    // cannot pass on the date that the first one saved.
    Type(QString("1/%1/27").arg(signal));
    // Into the report, from there into the print dialog, and then the signal.
    QTimer::singleShot(0, [] { Press(Qt::Key_Return); });
    QTimer inReport;
    // Polls until the report is the modal window. It stops itself first, or it would fire again
    // inside the print dialog and take that for the report.
    inReport.callOnTimeout([&] {
      QWidget* report = QApplication::activeModalWidget();
      if (!report) return;
      inReport.stop();
      // Queued before the click, because the click opens the print dialog and the signal is to
      // arrive while that is open.
      QTimer::singleShot(0, [signal] { std::raise(signal); });
      Click(Find(*report, "Command2"));
    });
    inReport.start(1);
    Browser->Run();
    EXPECT_EQ(Tallymoor.SavedProject().OpenBills[0].PaymentDate, QDate(2027, 1, signal));
  }
}

// The window is closed from inside a start-up query. Start-up must still finish, so that the bills
// are in the saved project and the session has ended.
TEST_F(BrowserWindowTest, ClosingDuringStartUpWaitsForItAndSaves) {
  Tallymoor.Interceptors["CompanyQuery"] = [this] {
    EXPECT_EQ(Texts("Label1"), "Loading Parvenzo...");
    auto& bar = Find<QProgressBar>(Page(), "ProgressBar1");
    bar.setValue(100);
    Browser->close();
    // The bar was put at 100, so a lower value shows that it is still being moved after the
    // request to close.
    EXPECT_TRUE(QTest::qWaitFor([&bar] { return bar.value() < 100; }));
    return QByteArray();
  };
  OpenBrowser();
  Browser->OpenStartPage();
  Browser->Run();
  EXPECT_EQ(Tallymoor.SavedProject().OpenBills[1].AmountDue, 30);
  EXPECT_FALSE(Tallymoor.InSession);
}

TEST_F(BrowserWindowTest, APageOpenedWithoutTheHostsMarkerLeadsToTheInformationPage) {
  for (const char* key :
       {"Start", "Welcome", "BegBal", "Receipts", "Payments", "AccPay", "Adjust", "Report"}) {
    OpenBrowser();
    // Reset for each page, so that exactly one beep is counted per refusal. After all eight pages
    // there must still be no project file.
    Desk.Messages.Beeps = 0;
    Browser->NavigateTo(Browser->PageAddress(key));
    Settle();
    EXPECT_EQ(Texts("Label1"), "You can only access this feature from within Tallymoor.") << key;
    EXPECT_EQ(Desk.Messages.Beeps, 1);
    Browser->RequestClose();
    Browser->Run();
  }
  EXPECT_FALSE(QFile::exists(Tallymoor.ProjectPath()));
}

TEST_F(BrowserWindowTest, ARefusedProjectFileIsExplainedAndNotWritten) {
  // Holds the project file open for the whole test, as another user would. The session stays open
  // behind the explanation and ends with the window, and the file is still empty afterwards.
  LockedFile otherUser;
  otherUser.Open(Tallymoor.ProjectPath());
  Launch("Info1");
  EXPECT_EQ(Texts("Label1"), "The Parvenzo is in use by another user of the company file.");
  EXPECT_TRUE(Tallymoor.InSession);
  Browser->RequestClose();
  Browser->Run();
  EXPECT_FALSE(Tallymoor.InSession);
  EXPECT_EQ(ReadFile(Tallymoor.ProjectPath()), "");
}

TEST_F(BrowserWindowTest, AnUnexpectedFailureDuringStartUpEndsTheRunAndIsExplained) {
  // The exception leaves from the middle of start-up. Its text has to reach the page, the session
  // must be closed without waiting for the window, and the wait cursor must be taken back.
  Tallymoor.Interceptors["BillQuery"] = []() -> QByteArray { throw std::runtime_error("Snapped"); };
  Launch("Info1");
  EXPECT_EQ(Texts("Label1"), "Parvenzo could not be started.\n\nSnapped");
  EXPECT_FALSE(Tallymoor.InSession);
  EXPECT_FALSE(QGuiApplication::overrideCursor());
}

}  // namespace
}  // namespace parvenzo
