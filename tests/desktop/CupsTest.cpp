/*
 * Runs the program's print path against a real cupsd and then reads what arrived in the spool
 * folder. SetUp writes a configuration in a temporary folder, starts the daemon, creates a stopped
 * queue and opens the report; the test prints through the dialog, and TearDown stops the daemon.
 * The steps of SetUp depend on their order: the queue can be made once the daemon's socket exists.
 * Both the daemon and the client side find each other through the CUPS_SERVER variable.
 */
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTest>

#include "support/Files.h"
#include "support/ReportFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

/// Prints through a print server of its own, which keeps the jobs in its spool folder.
class CupsTest : public ReportWindowTest {
 protected:
  // The variable has to name a Unix socket by its path, because the same text serves as the Listen
  // address and as the file whose appearance shows that the daemon is up.
  void SetUp() override {
    const QByteArray socket = qgetenv("CUPS_SERVER");
    const QByteArray folder = Server.path().toLocal8Bit();
    // Without FileDevice the daemon would refuse the file: address that the queue is given below.
    QByteArray files = "FileDevice Yes\n";
    for (const QByteArray key : {"ServerRoot", "RequestRoot", "StateDir", "CacheDir", "TempDir"}) {
      QDir(folder).mkdir(key);
      files += key + " " + folder + "/" + key + "\n";
    }
    for (const QByteArray key : {"ErrorLog", "AccessLog", "PageLog", "Printcap"}) {
      files += key + " " + folder + "/" + key + "\n";
    }
    WriteFile(Server.filePath("cups-files.conf"), files);
    // Kept job files can still be read after printing, and a clean interval of 0 has the control
    // file written out promptly. The policy asks for no login, so the test's own user can
    // administer the queue.
    WriteFile(Server.filePath("cupsd.conf"),
              "Listen " + socket +
                  "\nPreserveJobFiles Yes\nDirtyCleanInterval 0\nBrowsing No\n<Policy default>\n"
                  "JobPrivateValues none\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    Daemon.start("/usr/sbin/cupsd", {"-f", "-c", Server.filePath("cupsd.conf"), "-s",
                                     Server.filePath("cups-files.conf")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 30'000));
    // The queue accepts jobs but is stopped, so they stay to be looked at.
    OutputOf("/usr/sbin/lpadmin", {"-p", "Office", "-v", "file:///dev/null"});
    OutputOf("/usr/sbin/cupsaccept", {"Office"});

    Desk.Printers.Listed.reset();
    StartWithProjection();
    OpenReport();
  }

  void TearDown() override {
    Daemon.terminate();
    Daemon.waitForFinished();
  }

  void PrintThreeCopies() {
    PressPrint([](QWidget& dialog) {
      auto& list = Find<QListWidget>(dialog, "List1");
      list.setCurrentItem(list.findItems("Office, CUPS", Qt::MatchExactly).value(0));
      // The tab leaves the list, so that the 3 lands in the control after it and not in the list's
      // keyboard search.
      Type("\t3");
      Press(Qt::Key_Return);
    });
  }

  // Declared before Daemon and so destroyed after it: the folder outlasts the process that writes
  // to it.
  QTemporaryDir Server;
  QProcess Daemon;
};

// Prints three times: normally, with a full disk, and to a queue that refuses jobs. FullDisk()
// shares one expression with the second print, so a temporary it returns lives until that print is
// over and is gone before the third.
TEST_F(CupsTest, TheJobArrivesWithItsCopiesAndARefusedOneIsReported) {
  PrintThreeCopies();
  EXPECT_THAT(Desk.Messages.Shown, testing::IsEmpty());
  const QList<QStringList> pages = PdfPages(Server.filePath("RequestRoot/d00001-001"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0].mid(4), LinesOnScreen() << "Page 1");
  // The job's control file holds its attributes as the printing protocol encodes them.
  EXPECT_THAT(ReadFile(Server.filePath("RequestRoot/c00001")),
              HasText(QByteArray("copies\0\4\0\0\0\3", 12)));

  (FullDisk(), PrintThreeCopies());
  OutputOf("/usr/sbin/cupsreject", {"Office"});
  PrintThreeCopies();
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Parvenzo", "File too large"),
                                               IsMessage("Parvenzo", "not accepting jobs")));
}

}  // namespace
}  // namespace parvenzo
