/*
 * Shows help topics from the library's folder in one text browser, made on first use and kept
 * until `CloseAll` drops it. Context numbers are first turned into topics, so both ways in end in
 * `ShowTopic`.
 */
#include "desktop/HelpWindow.h"

#include <QFile>
#include <QShortcut>

namespace parvenzo {
namespace {

std::unique_ptr<QTextBrowser> MakeBrowser() {
  auto browser = std::make_unique<QTextBrowser>();
  browser->setObjectName("HelpWindow");
  browser->setWindowTitle("Parvenzo Help");
  browser->setFrameShape(QFrame::NoFrame);
  browser->document()->setDocumentMargin(18);
  browser->resize(520, 560);
  new QShortcut(QKeySequence::Cancel, browser.get(), browser.get(), &QWidget::close);
  return browser;
}

}  // namespace

void HelpWindow::ShowTopic(const QString& /*helpFile*/, const QString& topic) {
  if (!Browser) Browser = MakeBrowser();
  const QString path = Library.Folder + u'/' + topic;
  // A context without a topic arrives as an empty string, fails this test and gets the notice
  // below.
  if (topic.endsWith(".html") && QFile::exists(path)) {
    Browser->setSource(QUrl::fromLocalFile(path));
  } else {
    Browser->setSource({});
    Browser->setPlainText("There is no help on this topic.");
  }
  Browser->showNormal();
  Browser->raise();
  Browser->activateWindow();
}

void HelpWindow::ShowContext(const QString& helpFile, int contextId, QObject* /*owner*/) {
  ShowTopic(helpFile, Library.TopicOfContext.value(contextId));
}

}  // namespace parvenzo
