/*
 * Checks the Report page inside the wizard, which DivertTo opens with or without the button that
 * called it. With a caller the page can save a PDF and its Command1 leads back; without one it
 * hides its output buttons and closes to Welcome.
 */
#include "support/Files.h"
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

using ReportPageTest = WizardTest;

TEST_F(ReportPageTest, WithoutACallerItOffersNoOutputAndClosesToTheWelcomePage) {
  Launch();
  DivertTo("Report");
  EXPECT_FALSE(Find(Page(), "Command2").isVisible() || Find(Page(), "Command3").isVisible());
  Press(Qt::Key_Escape);
  Settle();
  EXPECT_EQ(PageKey(), "Welcome");

  DivertTo("Report");
  PressAlt(Qt::Key_P);
  EXPECT_THAT(Desk.Help.Calls, ElementsAre("parvenzo/info_use_projection.html"));
  EXPECT_EQ(CloseWindow().OpenBills[0].AmountDue, 70);
}

TEST_F(ReportPageTest, AfterTheLastPageItSavesAPdfWithItsOwnHeaderAndReturnsThere) {
  // The edition leaves no trace here: the period carries no currency note, and the table ends with
  // the ending balance, not with net cash movement.
  Tallymoor.Books.Edition = "UK";
  Launch("AccPay");
  InModal([this] { ClickButton("Command3"); }, [](QWidget&) {});
  DivertTo("Report", "Command1");

  const QString path = Tallymoor.Folder.filePath("page.pdf");
  LockedFile held;
  held.Open(path + ".held.pdf");
  // Offered in turn: the first fails on its extension, the second because it is held open, the
  // third is written. Hence two messages.
  Desk.Messages.FileNames = {path + ".txt", path + ".held.pdf", path};
  ClickButton("Command3");
  EXPECT_THAT(
      Desk.Messages.Shown,
      ElementsAre(
          IsMessage(
              "Save As",
              "The filename is not a valid pdf file.  PDF files must have the extension .pdf"),
          IsMessage("Parvenzo", "the other application to continue.")));
  const QStringList lines = PdfPages(path).value(0);
  EXPECT_THAT(lines.mid(0, 3),
              ElementsAre("02:05 PM Acme & Sons", "12/16/26 Weekly Cash Flow Projection",
                          "December 17, 2026 through January 30, 2027"));
  EXPECT_THAT(lines.mid(lines.size() - 2),
              ElementsAre("Ending Cash Balance -70 -100 -100 -300 -300 -300 -300", "Page 1"));

  ClickButton("Command1");
  EXPECT_EQ(PageKey(), "AccPay");
}

}  // namespace
}  // namespace parvenzo
