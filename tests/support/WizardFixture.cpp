/*
 * Drives the program through its browser window, page by page. A click may only ask for a new
 * page; Settle has the browser carry that out, so it must run before the next page is looked at.
 * Launch opens the window and the other steps build on it.
 */
#include "support/WizardFixture.h"

#include <QTest>

namespace parvenzo {

void WizardTest::OpenBrowser() {
  // The old window is destroyed before its successor is built.
  Browser.reset();
  Browser = std::make_unique<tallymoor::BrowserWindow>(
      "Test", Desk.Services(), [this] { return Tallymoor.CreateRequestProcessor(); });
  Browser->resize(1000, 660);
}

void WizardTest::Launch(const QString& key) {
  OpenBrowser();
  Browser->OpenStartPage();
  Settle();
  Activate(*Browser);
  // The limit of five presses makes a page that will not move on fail the check below instead of
  // looping forever.
  for (int pages = 0; pages < 5 && PageKey() != key; ++pages) ClickButton("Command2");
  ASSERT_EQ(PageKey(), key);
}

void WizardTest::LaunchToReceipts() {
  Launch("BegBal");
  ClickCell(Cash(), 0, 0);
  ClickButton("Command2");
}

void WizardTest::Settle() {
  Browser->CarryOutRequests();
  QApplication::processEvents();
}

void WizardTest::ClickButton(const QString& name) {
  Click(Find(Page(), name));
  Settle();
}

void WizardTest::PressAlt(Qt::Key key) {
  Press(key, Qt::AltModifier);
  const QList<QPushButton*> buttons = Page().findChildren<QPushButton*>();
  // An access key holds the button down for a moment, so its click comes later. Settling sooner
  // would miss it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::none_of(buttons, &QPushButton::isDown); }));
  Settle();
}

void WizardTest::DivertTo(const QString& key, const QString& button) {
  Click(Find(Page(), button));
  // Asked for before settling, so that this address is the one in force when the browser carries
  // out its requests.
  Browser->NavigateTo(Browser->PageAddress(key));
  Settle();
  ASSERT_EQ(PageKey(), key);
}

ProjectData WizardTest::CloseWindow() {
  Browser->close();
  // Once the window is closed, the browser must report that it is done before the file is read.
  EXPECT_FALSE(Browser->CarryOutRequests());
  return Tallymoor.SavedProject();
}

}  // namespace parvenzo
