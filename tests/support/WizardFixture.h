#pragma once

#include "host/BrowserWindow.h"
#include "support/TestHost.h"
#include "support/Ui.h"

namespace parvenzo {

/// Runs all of Parvenzo in the real browser window.
class WizardTest : public testing::Test {
 protected:
  /// Makes the window, without a page yet.
  void OpenBrowser();
  /// Starts a run, and presses Next until that page shows.
  void Launch(const QString& key = "Welcome");
  /// Ticks Checking, so that receipts can be projected, and goes on to the receipts page.
  void LaunchToReceipts();

  /// Lets the browser carry out what was asked of it, and the new page load.
  void Settle();
  void ClickButton(const QString& name);
  /// Presses an access key, and waits for the button to answer.
  void PressAlt(Qt::Key key);
  /// Leaves the page as Next or Previous would, but for a page that no button leads to.
  void DivertTo(const QString& key, const QString& button = "Command2");
  /// Closes the window, and gives what is in the project data file afterwards.
  ProjectData CloseWindow();

  QWidget& Page() const { return *Browser->CurrentPage(); }
  QString PageKey() const { return Page().objectName(); }
  Grid& Cash() const { return Find<Grid>(Page(), "Cash"); }
  QString Texts(const QString& name) const { return TextsOf(Page(), name); }

  TestDesktop Desk;
  TestHost Tallymoor;
  std::unique_ptr<tallymoor::BrowserWindow> Browser;
};

}  // namespace parvenzo
