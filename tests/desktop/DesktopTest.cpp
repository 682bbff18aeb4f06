/*
 * Drives the real Qt message boxes, save dialog and help viewer behind QtDesktop with key presses
 * and widget calls. A modal dialog blocks its caller, so the tests act on it from inside its event
 * loop, either through InModal's second function or through a timer. The help tests look the
 * viewer up afresh among the top-level widgets, since it comes and goes with the calls to
 * Desk.Help.
 */
#include <QDirIterator>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "desktop/QtDesktop.h"
#include "host/Tallymoor.h"
#include "report/ModalWindow.h"
#include "support/Files.h"
#include "support/Ui.h"

namespace parvenzo {
namespace {

class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    Desk.Messages.SetMainWindow(&Window);
    Activate(Window);
  }

  // Gives null when no text browser is a top-level widget, which is how the help test sees that
  // CloseAll removed the viewer and did not just hide it.
  static QTextBrowser* Viewer() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* browser = qobject_cast<QTextBrowser*>(window)) return browser;
    }
    return nullptr;
  }

  // Declared before Desk, which is handed its address: it is destroyed last, so the pointer stays
  // valid for Desk's whole life.
  QWidget Window;
  QtDesktop Desk{tallymoor::BuiltInHelp()};
};

// The answer starts as true, so the final check fails unless Ask returned false. The tags in the
// question must show as typed characters, and Return presses whichever button is the default.
TEST_F(DesktopTest, AQuestionShowsItsTextPlainlyAndDefaultsToNo) {
  bool answer = true;
  InModal([&] { answer = Desk.Messages.Ask({"<b>Sure?</b>"}); },
          [](QWidget& box) {
            EXPECT_EQ(Find<QLabel>(box, "qt_msgbox_label").textFormat(), Qt::PlainText);
            Press(Qt::Key_Return);
          });
  EXPECT_FALSE(answer);
}

TEST_F(DesktopTest, TheSaveDialogAddsOnlyAMissingExtension) {
  const QTemporaryDir folder;
  // A bare "a" gains the extension in the case it was given, "a.PDF". An extension that is there
  // stays as typed, whether it differs in case, as in "a.pdf", or altogether, as in "a.txt".
  for (const auto& [typed, saved] :
       {std::pair{"a", "a.PDF"}, {"a.pdf", "a.pdf"}, {"a.txt", "a.txt"}}) {
    std::optional<QString> path;
    InModal(
        [&] {
          path = Desk.Messages.AskSaveFileName({"Save", "*.pdf", "PDF", "PDF"});
        },
        [name = folder.filePath(typed)](QWidget& dialog) {
          Find<QLineEdit>(dialog, "fileNameEdit").setText(name);
          Press(Qt::Key_Return);
        });
    EXPECT_EQ(path, folder.filePath(saved));
  }
}

// One call to AskSaveFileName goes through three rounds: "missing/a" fails on its folder, "cash"
// meets the existing file, and with no names left the dialog is cancelled, which gives nullopt.
// "cash" is typed but "cash.PDF" is reported, so the extension is added before the check for an
// existing file.
TEST_F(DesktopTest, TheSaveDialogComesBackAfterAMissingFolderOrAFileThatIsToStay) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("cash.PDF"), "old");
  QStringList names{"missing/a", "cash"};
  QStringList told;
  QTimer user;
  // Each tick looks at the modal window on top and takes one step. The message boxes are tested
  // for first, because they open over the save dialog.
  user.callOnTimeout([&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      told << box->text();
      // Closing the box is not a yes, so the existing file stays and the dialog has to come back.
      box->close();
    } else if (modal && names.isEmpty()) {
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    } else if (modal) {
      Find<QLineEdit>(*modal, "fileNameEdit").setText(folder.filePath(names.takeFirst()));
      // Queued, so that this callback has returned before accept opens a message box. That box
      // runs an event loop of its own and needs the timer to fire again to be closed.
      QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    }
  });
  user.start(10);
  EXPECT_EQ(Desk.Messages.AskSaveFileName({"Save", "*.pdf", "PDF", "PDF"}), std::nullopt);
  EXPECT_THAT(told, testing::ElementsAre(HasText("missing does not exist"),
                                         HasText("cash.PDF already exists")));
}

TEST_F(DesktopTest, HelpTakesInputOverAModalWindow) {
  ModalWindow modal("Modal", &Window);
  Activate(modal);
  Desk.Help.ShowContext("", 6004518, &Window);
  ASSERT_TRUE(Viewer());
  EXPECT_THAT(Viewer()->toPlainText(), HasText("Ending Cash Balance"));
  // Through the window system, which is where a modal window holds input back.
  Activate(*Viewer());
  QTest::keyClick(Viewer()->windowHandle(), Qt::Key_Escape);
  // Escape hides the viewer but leaves it in place: Viewer() is still not null here, and the next
  // topic is shown in it.
  EXPECT_FALSE(Viewer()->isVisible());

  // A topic that does not exist replaces the earlier page with a notice, so a stale page is not
  // taken for the answer.
  Desk.Help.ShowTopic("", "parvenzo/missing.html");
  EXPECT_THAT(Viewer()->toPlainText(), HasText("no help"));
  Desk.Help.ShowContext("", 6004518, nullptr);
  EXPECT_THAT(Viewer()->toPlainText(), HasText("Ending Cash Balance"));
  Desk.Help.CloseAll();
  EXPECT_FALSE(Viewer());
}

TEST_F(DesktopTest, HelpTopicsLinkOnlyToEachOther) {
  const QDir folder(tallymoor::BuiltInHelp().Folder + "/parvenzo");
  for (const QString& topic : folder.entryList()) {
    const QString html = ReadFile(folder.filePath(topic));
    for (const auto& link : QRegularExpression("href=\"(.*?)\"").globalMatch(html)) {
      // Shown again for every link, because the step before left the viewer on another page and a
      // relative link is resolved against the current one.
      Desk.Help.ShowTopic("", "parvenzo/" + topic);
      Viewer()->setSource(QUrl(link.captured(1)));
      const QString heading = Viewer()->toPlainText().section(u'\n', 0, 0);
      // The link is used as a plain file name in the topics' folder, and the heading the viewer
      // shows must be that file's h2. A link that leads out of the folder, or that the viewer does
      // not follow, fails here.
      EXPECT_THAT(QString(ReadFile(folder.filePath(link.captured(1)))),
                  HasText("<h2>" + heading + "<"));
    }
  }
}

}  // namespace
}  // namespace parvenzo
