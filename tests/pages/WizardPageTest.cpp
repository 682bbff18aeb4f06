/*
 * Checks what the wizard's pages share: the buttons, the tab order, help, the preview and the
 * storing of data. Most steps send real key or mouse input and then let the window settle, since a
 * page change is not finished when the click returns. Closing the window is what writes the
 * project, so tests read the result from CloseWindow or SavedProject.
 */
#include <QTest>

#include <random>

#include "core/ProjectLayout.h"
#include "host/Tallymoor.h"
#include "support/Files.h"
#include "support/ReportFixture.h"
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

using WizardPageTest = WizardTest;

TEST_F(WizardPageTest, TheButtonsWalkTheWizardAndCloseSaves) {
  Launch();
  EXPECT_FALSE(Find(Page(), "Command1").isEnabled() || Find(Page(), "Command3").isVisible());
  for (const char* key : {"BegBal", "Receipts", "Payments", "AccPay"}) {
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(PageKey(), key);
    EXPECT_FALSE(Find(Page(), "TabStrip1").isVisible());
  }
  EXPECT_FALSE(Find(Page(), "Command2").isEnabled());
  PressAlt(Qt::Key_S);
  EXPECT_EQ(PageKey(), "Payments");
  // Turning pages has written nothing so far; the file is filled when Command5 closes the window.
  EXPECT_EQ(ReadFile(Tallymoor.ProjectPath()), "");

  ClickButton("Command5");
  EXPECT_FALSE(Browser->isVisible());
  // Pages count from 1 here: Welcome, BegBal, Receipts, Payments.
  EXPECT_EQ(Tallymoor.SavedProject().Project.LastPage, 4);
}

TEST_F(WizardPageTest, ButtonsAreDeafWhileThePageIsBeingLeft) {
  Launch("BegBal");
  // No Settle between the clicks: the first starts the page change, and the rest, Help and Close
  // included, must be ignored until it ends.
  for (const char* button : {"Command2", "Command1", "Command3", "Command4", "Command5"}) {
    Click(Find(Page(), button));
  }
  Settle();
  EXPECT_EQ(PageKey(), "Receipts");
  EXPECT_THAT(Desk.Help.Calls, testing::IsEmpty());
}

TEST_F(WizardPageTest, ADoubleClickOnNextTurnsOnePage) {
  Launch();
  const QWidget& next = Find(Page(), "Command2");
  // Computed once, because the button belongs to the Welcome page and is not to be used after that
  // page is left.
  const QPoint place = next.mapTo(Browser.get(), next.rect().center());
  const auto click = [&] {
    // Sent to the window rather than to a button, so that Qt itself pairs the presses into a
    // double click. The first two clicks therefore turn one page, and the third counts as a new
    // single click.
    QTest::mousePress(Browser->windowHandle(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(Browser->windowHandle(), Qt::LeftButton, {}, place);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;  // QTest keeps clicks apart.
    Settle();
  };
  click();
  click();
  EXPECT_EQ(PageKey(), "BegBal");
  click();
  EXPECT_EQ(PageKey(), "Receipts");
}

TEST_F(WizardPageTest, APageThatEndsBeforeItsGridIsFilledStoresNothingButTheRunIsStillSaved) {
  Tallymoor.SaveProject([](ProjectData& data) {
    // Rows that a page would wipe out if it stored its grid before filling it.
    data.ReceiptItems[0] = data.AdjustmentItems[0] = {"Kept", Saturday, 1};
    data.Expenses[0] = {"Kept", Saturday};
  });
  for (const char* key : {"Receipts", "Payments", "AccPay", "Adjust"}) {
    Launch("BegBal");
    Find(Page(), "Total").setFocus();
    // The number typed is the length of the key, 8 for Receipts or 6 for AccPay, and must come
    // back as AdjustBalance.
    Type(QString::number(qstrlen(key)));
    Click(Find(Page(), "Command2"));
    // Leaves at once for the page under test, which CloseWindow then ends without letting it
    // settle.
    Browser->NavigateTo(Browser->PageAddress(key));
    const ProjectData saved = CloseWindow();
    EXPECT_EQ(saved.Project.AdjustBalance, qstrlen(key));
    EXPECT_FALSE(saved.ReceiptItems[0].IsFree() || saved.AdjustmentItems[0].IsFree() ||
                 saved.Expenses[0].IsFree() || saved.OpenBills[0].PaymentDate.isNull())
        << key;
  }
}

TEST_F(WizardPageTest, TabGoesFromNextAlongTheButtonsThroughThePageAndBack) {
  LaunchToReceipts();
  Find(Page(), "Command2").setFocus();
  QStringList order;
  do {
    // Inside the grid a plain Tab moves from cell to cell, so Ctrl+Tab is needed to get out.
    Press(Qt::Key_Tab, FocusName() == "Cash" ? Qt::ControlModifier : Qt::NoModifier);
    // The limit of 30 ends the loop if the focus never comes back to Command2.
    order << FocusName();
  } while (order.last() != "Command2" && order.size() < 30);
  EXPECT_EQ(order.join(u' '),
            "Command3 Command5 Command4 Combo1 Cash Adjusts Adjusts Adjusts Adjusts Adjusts "
            "Adjusts Adjusts HLink HLink HLink Command1 Command2");
}

TEST_F(WizardPageTest, EveryLinkAndHelpButtonShowsItsOwnTopicAndThatTopicExists) {
  // One entry for each page in wizard order. The first topic comes from Alt+P, the others from the
  // links in the order they are found.
  const char* const topicsByPage[] = {
      "info_project_cash_flow info_project_cash_flow info_before_projecting",
      "info_beg_balance info_beg_balance task_creating_beg_balance inf_beg_bal_use",
      "task_adjust_cash_receipts info_cash_receipts task_adjust_cash_receipts "
      "about_adjust_cash_r_summ",
      "info_business_expenses info_business_expenses info_det_sum_be",
      "task_adjusting_accounts_payable task_adjusting_accounts_payable"};
  Launch();
  for (const char* expected : topicsByPage) {
    PressAlt(Qt::Key_P);
    for (QLabel* link : Page().findChildren<QLabel*>("HLink")) {
      // This link opens a window instead of a help topic.
      if (link->text() != "View sample cash flow") Click(*link);
    }
    const QStringList topics = std::exchange(Desk.Help.Calls, {});
    EXPECT_EQ(topics.join(u' ').remove("parvenzo/").remove(".html"), expected);
    // A misspelt topic would still be recorded as a call, so each one is also looked up in the
    // help folder.
    for (const QString& topic : topics) {
      EXPECT_TRUE(QFile::exists(tallymoor::BuiltInHelp().Folder + "/" + topic))
          << qPrintable(topic);
    }
    ClickButton("Command2");
  }
}

TEST_F(WizardPageTest, TheWelcomePageOffersHelpTheSampleAndANoticeOnAnotherDay) {
  Launch();
  EXPECT_FALSE(Find(Page(), "Label2").isVisible());
  // Three tabs lead to the sample link, which Return opens.
  Type("\t\t\t");
  InModal([] { Press(Qt::Key_Return); },
          [](QWidget& window) { EXPECT_EQ(window.windowTitle(), "Sample - Parvenzo"); });
  Press(Qt::Key_F1, Qt::ShiftModifier);
  Type("\tx");
  EXPECT_THAT(Desk.Help.Calls, ElementsAre("6004510", "parvenzo/info_project_cash_flow.html"));
  CloseWindow();

  // The notice depends on the system date: it is hidden on 12/16/26, the day the demo takes for
  // today.
  Desk.System.Today = Saturday;
  Launch();
  EXPECT_TRUE(Find(Page(), "Label2").isVisible());
  EXPECT_EQ(Texts("Label2"), "* This is a demo. Today's date is 12/16/26.");
}

TEST_F(WizardPageTest, EachSummaryAgreesWithThePreviewWhichIncludesTheEditInProgress) {
  LaunchToReceipts();
  const auto preview = [this](const QString& label) {
    QString figures;
    InModal([this] { PressAlt(Qt::Key_I); },
            [&](QWidget& report) {
              const QString line =
                  LinesOf(*Find<SheetView>(report, "RPT").ShownSheet()).filter(label).value(0);
              figures = line.mid(label.size() + 1).replace(u' ', u'|');
              Press(Qt::Key_F1);
            });
    EXPECT_EQ(Desk.Help.Calls.last(), "6004518 for " + PageKey());
    return figures;
  };
  // The 9 is still being edited when the preview opens, and must already replace the last 503.
  Type("\t\t9");
  EXPECT_EQ(preview("Cash Receipts"), "0|503|503|503|503|503|9");
  EXPECT_EQ(Texts("Totval"), "0|503|503|503|503|503|9");

  PressAlt(Qt::Key_N);
  // Weekly from 12/14/26 means Mondays. That date lies before the period, so the current week gets
  // 0 and the later ones 1,000 each; the -5 makes the third week 995.
  Type("Wages\t12/14/26\tw\t1000");
  Click(Find(Page(), "Adjusts", 2));
  Type("-5");
  EXPECT_EQ(preview("Total Business Expenses"), "0|1,000|995|1,000|1,000|1,000|1,000");
  EXPECT_EQ(Texts("Totval"), "0|1,000|995|1,000|1,000|1,000|1,000");

  PressAlt(Qt::Key_N);
  // Moves the first bill, 70, from the current week to the last, whose final day is 1/30/27.
  Type("1/30/27");
  EXPECT_EQ(preview("Total Accounts Payable"), "0|30|0|200|0|0|70");
  EXPECT_EQ(Texts("Totval"), "0|30|0|200|0|0|70");
}

// Nothing is compared here: the test passes if the pages and the report open, paint and close.
TEST_F(WizardPageTest, NoPageIsBrokenByAFileFullOfNoise) {
  // A fixed seed makes each run use the same noise.
  std::mt19937 random(7);
  Tallymoor.SaveProject([](ProjectData&) {});
  QByteArray bytes = ReadFile(Tallymoor.ProjectPath());
  std::generate(bytes.begin() + 102, bytes.end(), [&] { return static_cast<char>(random()); });
  ProjectData data = UnpackProject(bytes);
  // The two ends of the date range, where stepping from one due date to the next is most likely to
  // go wrong.
  data.Expenses[0] = {"Oldest", QDate(100, 1, 31), FrequencyCode::SemiMonthly, 1};
  data.Expenses[1] = {"Latest", QDate(9999, 12, 31), FrequencyCode::SemiMonthly, 1};
  // The first 600 bytes come from the repacked data; the rest stays raw noise that has not passed
  // through UnpackProject and PackProject.
  WriteFile(Tallymoor.ProjectPath(), PackProject(data).left(600) + bytes.mid(600));

  Launch("AccPay");
  // grab forces the report to paint itself.
  InModal([this] { ClickButton("Command3"); }, [](QWidget& report) { report.grab(); });
  DivertTo("Adjust", "Command1");
  CloseWindow();
}

}  // namespace
}  // namespace parvenzo
