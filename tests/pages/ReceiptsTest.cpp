/*
 * Drives the Receipts page through its widgets and checks the grid, the week sums, the messages
 * and the stored project. A test opens the wizard with Launch or LaunchToReceipts, acts by mouse
 * or key, and reads grid rows as date|description|amount text. Desk supplies the answers to
 * questions and records them, while Tallymoor holds the project and can replace a reply through
 * Interceptors. Recorded questions pile up, so a test that counts them step by step empties the
 * list with std::exchange.
 */
#include <QComboBox>
#include <QTest>

#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The request whose reply a test replaces; Answer, AnswerWithError and Interceptors take the same
// key.
constexpr char Detail[] = "CustomDetailReportQuery";

class ReceiptsTest : public WizardTest {
 protected:
  QComboBox& Methods() const { return Find<QComboBox>(Page(), "Combo1"); }

  // Moves the highlight in the open list without choosing, so that the caller can confirm the row
  // by mouse or by key.
  void OpenListAt(int method) {
    Methods().showPopup();
    Methods().view()->setCurrentIndex(Methods().model()->index(method, 0));
  }

  void Choose(int method) {
    OpenListAt(method);
    const QAbstractItemView& list = *Methods().view();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view
    // around it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.currentIndex()).center());
    // The popup is a window of its own, so the browser is made active again before further input.
    Activate(*Browser);
  }

  // Goes back one page and forward again, so that the page has to show what it stored on leaving.
  void LeaveAndReturn() {
    ClickButton("Command1");
    ClickButton("Command2");
  }
};

// Opened directly, the page stays empty with its list disabled. Reached by LaunchToReceipts, it
// projects 503 for each of the six weeks after the current one, without asking.
TEST_F(ReceiptsTest, ProjectsByItselfOnlyAtTheFirstVisitWithABankAccount) {
  Launch("Receipts");
  EXPECT_FALSE(Methods().isEnabled());
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("||0"));
  CloseWindow();

  LaunchToReceipts();
  EXPECT_EQ(Methods().currentText(), "Use a weighted average of last 6 weeks");
  EXPECT_THAT(Desk.Messages.Asked, IsEmpty());
  EXPECT_EQ(Cash().RowCount(), 6);
  EXPECT_EQ(RowsOf(Cash()).last(), "1/24/27|Projected Receipts|503");
  EXPECT_EQ(Texts("SumHead"), "Current Week|12/20/26|12/27/26|1/3/27|1/10/27|1/17/27|1/24/27");

  // Method 0 leaves just the blank entry row, and coming back must not project again although the
  // table is empty.
  Choose(0);
  LeaveAndReturn();
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("||0"));
}

// The -1,500 stands alone in the second week; a projection on arrival would have put 503 into that
// week and the later ones.
TEST_F(ReceiptsTest, AStoredAdjustmentCountsAsAnEarlierVisit) {
  Tallymoor.SaveProject([](ProjectData& data) { data.Project.ReceiptAdjustments[1] = -1500; });
  LaunchToReceipts();
  EXPECT_EQ(Texts("Totval"), "0|-1,500|0|0|0|0|0");
}

TEST_F(ReceiptsTest, AsksBeforeAMethodReplacesAnythingTyped) {
  LaunchToReceipts();
  Desk.Messages.Answer = false;
  Choose(1);
  EXPECT_EQ(Methods().currentIndex(), 3);
  EXPECT_EQ(Texts("SumVal"), "0|503|503|503|503|503|503");

  Desk.Messages.Answer = true;
  Choose(1);
  EXPECT_EQ(Texts("SumVal"), "0|100|200|300|400|500|600");
  // Picking the method already in use asks as well: two picks of method 1 so far, this one and
  // method 0 make four questions.
  Choose(1);
  Choose(0);
  EXPECT_EQ(std::exchange(Desk.Messages.Asked, {}).size(), 4);

  ClickCell(Cash(), 0, 1);
  // A description without date or amount is enough to make the page ask.
  Type("No date yet\t");
  Desk.Messages.Answer = false;
  Choose(2);
  EXPECT_THAT(Desk.Messages.Asked,
              ElementsAre(Message{"Changing projection methods will clear all values in the Cash "
                                  "Receipts table. Do you wish to continue?",
                                  "Parvenzo", MessageIcon::Information}));
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("|No date yet|0"));
  EXPECT_EQ(CloseWindow().Project.ProjectionMethod, ReceiptsMethod::Manual);
}

TEST_F(ReceiptsTest, EnterInTheOpenListChoosesOnceAndStaysOnThePage) {
  // Method 3 is current at first. Refusing method 1 keeps 3, and accepting 0 empties the table, so
  // method 2 is then taken without a question even though Answer is false.
  const struct {
    Qt::Key Key;
    int Method;
    bool Answer;
    int Questions;
    int MethodAfter;
  } steps[] = {{Qt::Key_Return, 1, false, 1, 3},
               {Qt::Key_Enter, 0, true, 1, 0},
               {Qt::Key_Return, 2, false, 0, 2}};

  LaunchToReceipts();
  Methods().setFocus();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Method);
    Desk.Messages.Answer = step.Answer;
    OpenListAt(step.Method);
    // As on Wayland: the key is offered first, then pressed wherever the keyboard is by then.
    QKeyEvent offer(QEvent::ShortcutOverride, step.Key, Qt::NoModifier);
    QApplication::sendEvent(Methods().view(), &offer);
    // The focus is looked up after the offer. Had the offer already closed the list, this press
    // would reach the page, where Return turns to the next one.
    QTest::keyClick(QApplication::focusWidget(), step.Key);
    Settle();
    ASSERT_EQ(PageKey(), "Receipts");
    EXPECT_FALSE(Methods().view()->isVisible());
    EXPECT_EQ(std::exchange(Desk.Messages.Asked, {}).size(), step.Questions);
    EXPECT_EQ(Methods().currentIndex(), step.MethodAfter);
    Activate(*Browser);
  }

  // With the list closed, Return in the same box does go on.
  ASSERT_EQ(FocusName(), "Combo1");
  Press(Qt::Key_Return);
  Settle();
  EXPECT_EQ(PageKey(), "Payments");
}

TEST_F(ReceiptsTest, KeepsEverythingWhenTheHostHasNoHistoryAndTriesAgain) {
  Tallymoor.AnswerWithError(Detail, "Busy");
  LaunchToReceipts();
  EXPECT_EQ(Methods().currentIndex(), 0);
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("||0"));

  Tallymoor.Interceptors.clear();
  // The failed projection did not count as a visit, so returning projects again.
  LeaveAndReturn();
  const QStringList projected = RowsOf(Cash());
  EXPECT_EQ(projected.size(), 6);

  // This time there are rows to lose: a failed change must leave both them and method 3 in place.
  Tallymoor.Answer(Detail, Failure{"Gone"});
  Choose(1);
  EXPECT_EQ(RowsOf(Cash()), projected);
  EXPECT_EQ(Methods().currentIndex(), 3);
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Error from Tallymoor", "Busy"),
                                               IsMessage("Error from Tallymoor", "Gone")));
}

TEST_F(ReceiptsTest, ClosingWaitsForARunningProjection) {
  Launch("BegBal");
  ClickCell(Cash(), 0, 0);
  // Runs in the middle of the projection. Closing here must not cut it short: the sixth projected
  // row, 1/24/27, still has to reach the saved project.
  Tallymoor.Interceptors[Detail] = [this] {
    EXPECT_TRUE(Find(Page(), "Progress").isVisible());
    EXPECT_FALSE(Find(Page(), "Command2").isEnabled());
    Browser->close();
    return Response(Detail, "");
  };
  Click(Find(Page(), "Command2"));
  Browser->Run();
  EXPECT_EQ(Tallymoor.SavedProject().ReceiptItems[5].Date, Day("2027-01-24"));
}

TEST_F(ReceiptsTest, SortingLosesNoRowAndKeepsTheEntryRowLast) {
  Launch("Receipts");
  Type("12/17/26\tLarge\t30\t12/16/26\tPast\t-20000000\t1/31/27\tLate\t5\t\tHalf\t-30000000");
  ClickHeading(Cash(), 0);
  EXPECT_EQ(Cash().CellText(0, 1), "Large");
  ClickCell(Cash(), 2, 0);
  ClickHeading(Cash(), 2);
  // Late stood in row 2 before the sort by amount; its 5 becomes 6 wherever the sort has put it.
  Type("\t\t6\t");  // Still on the same item; editing it brings a new entry row.
  ClickHeading(Cash(), 2);
  // By amount the blank row's 0 would belong between -20,000,000 and 6, yet it stays last.
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("|Half|-30,000,000", "12/16/26|Past|-20,000,000",
                                          "1/31/27|Late|6", "12/17/26|Large|30", "||0"));
  using enum RowTone;
  const RowTone tones[] = {Greyed, Greyed, Normal, Normal, Invisible};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Cash().Cells().Tone(row), tones[row]) << row;
  // Large alone counts: Past lies before the period, which starts on 12/17/26, Late falls after
  // its end on 1/30/27, and Half has no date.
  EXPECT_EQ(Texts("SumVal"), "30|0|0|0|0|0|0");

  const QStringList rows = RowsOf(Cash());
  LeaveAndReturn();
  EXPECT_EQ(RowsOf(Cash()), rows);
}

TEST_F(ReceiptsTest, TheDownArrowAddsARowOnlyBelowADatedOneAndEnterGoesOn) {
  LaunchToReceipts();
  // The cursor starts on the last projected row. The first press adds a seventh row; the other two
  // add nothing, because that row has no date yet.
  for (int press = 0; press < 3; ++press) Press(Qt::Key_Down);
  EXPECT_EQ(Cash().RowCount(), 7);
  Type("1/1/27\t  Gift\t12.5");
  Press(Qt::Key_Return);
  Settle();
  EXPECT_EQ(PageKey(), "Payments");
  const DatedItem gift = CloseWindow().ReceiptItems[6];
  // Leading blanks are dropped, the stored text is padded with blanks, and 12.5 is kept as 12.
  EXPECT_EQ(std::tuple(gift.Description.Bytes().left(5), gift.Amount), std::tuple("Gift ", 12));
}

}  // namespace
}  // namespace parvenzo
