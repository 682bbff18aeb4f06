/*
 * Checks the windows around the report: the preview and final forms, the sample picture and the
 * About window. OpenReport with a page key gives a preview, without one the final report, which
 * adds printing and saving.
 */
#include <QScrollBar>
#include <QShowEvent>

#include "report/About.h"
#include "report/PVZReport.h"
#include "report/Sample.h"
#include "support/ReportFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

// findChildren also returns hidden buttons, so those are filtered out; the order of the captions
// is the order of the children.
QStringList VisibleButtons(const QWidget& window) {
  QStringList captions;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->isVisible()) captions << button->text();
  }
  return captions;
}

TEST_F(ReportWindowTest, APreviewOffersOnlyCloseAndHelp) {
  StartWithProjection();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    OpenReport("accpay");
    EXPECT_EQ(Window->windowTitle(), "Preview Projection - Parvenzo");
    EXPECT_THAT(VisibleButtons(*Window), ElementsAre("Close", "Hel&p"));
    Press(key);
    EXPECT_FALSE(Window->isVisible());
  }
}

TEST_F(ReportWindowTest, TheFinalReportIsBuiltOnceAndPrintsOnEnter) {
  StartWithProjection();
  // With the PDF driver ended, the Save as PDF button is still shown but disabled.
  App.Pdf.EndPDFDriver();
  OpenReport();
  EXPECT_EQ(Window->windowTitle(), "Projection - Parvenzo");
  EXPECT_EQ(Window->size(), Page.size());
  EXPECT_THAT(VisibleButtons(*Window), ElementsAre("Print...", "Save as PDF...", "Close", "Hel&p"));
  EXPECT_FALSE(Find(*Window, "Command3").isEnabled());
  EXPECT_EQ(TextsOf(*Window, "Label1"), "Acme & Sons");
  EXPECT_EQ(TextsOf(*Window, "Label4") + TextsOf(*Window, "Label5"), "02:05 PM12/16/26");

  // The data changes after the report is built, and a second show event follows. The balances must
  // stay as they were, so showing again does not rebuild.
  App.Data.ReceiptItems[0].Amount = 1;
  QShowEvent shownAgain;
  QApplication::sendEvent(Window.get(), &shownAgain);
  EXPECT_EQ(LinesOnScreen().last(), EndingBalances);
  InModal([] { Press(Qt::Key_Return); },
          [](QWidget& dialog) { EXPECT_EQ(dialog.windowTitle(), "Print"); });
}

TEST_F(ReportWindowTest, TheSampleScrollsOnlyWhereItDoesNotFit) {
  // The picture is 564 high: it fits on a page of 700 but not on one of 400, so the scroll bar
  // appears in the second case alone.
  for (const int height : {700, 400}) {
    Page.resize(900, height);
    Sample sample(Page);
    Activate(sample);
    const auto& bar = Find<QScrollBar>(sample, "VScroll1");
    EXPECT_EQ(Find<QLabel>(sample, "Picture1").pixmap().size(), QSize(542, 564));
    EXPECT_EQ(bar.isVisible(), height == 400);
    EXPECT_LE(sample.height(), height);
    Press(Qt::Key_PageDown);
    // One page step is a quarter of the range, rounded down.
    EXPECT_EQ(bar.value(), bar.maximum() / 4);
    Press(Qt::Key_Return);
    EXPECT_FALSE(sample.isVisible());
  }
}

TEST_F(ReportWindowTest, TheAboutWindowLeavesOurOwnHelpFileAlone) {
  StartWithProjection();
  About about(App, &Page);
  Activate(about);
  EXPECT_EQ(about.windowTitle(), "About Parvenzo");
  // The two help files are kept apart, and opening About must not overwrite either.
  EXPECT_THAT(App.DefaultHelpFile, HasText("Core.chm"));
  EXPECT_THAT(App.HelpFile, HasText("hlptz.chm"));
  Press(Qt::Key_Return);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace parvenzo
