/*
 * Ticks accounts and types an adjustment on the beginning balance page, then checks the sum, the
 * focus and what is stored. Ticks and adjustment are kept between launches, while the balances are
 * read from the books again.
 */
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

using BegBalTest = WizardTest;

TEST_F(BegBalTest, TicksAndTheAdjustmentMakeTheBalanceAndAreThereNextTime) {
  Launch("BegBal");
  Type("\t\t\t\t");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), "Command4");
  // A space ticks or unticks the focused box: Checking once, Savings twice and Undeposited Funds
  // once. That leaves 1,000 + 40 = 1,040, and -500 makes it 540.
  Type("\t \t  \t \t");
  EXPECT_EQ(FocusName(), "Total");
  Type("-500");
  Press(Qt::Key_Return);
  EXPECT_EQ(FocusName(), "Command2");
  EXPECT_EQ(Texts("BegBal") + Texts("EndBal"), "1,040 540 ");

  ClickCell(Cash(), 1, 1);  // Only the box ticks.
  ClickCell(Cash(), 2, 0);
  Click(Find(Page(), "Total"));
  Type("25");
  EXPECT_EQ(CloseWindow().Project.AdjustedBeginningBalance, 1025);

  Tallymoor.Books.Accounts[1].Balance *= 2;
  Launch("BegBal");
  EXPECT_THAT(RowsOf(Cash()),
              ElementsAre("x|Checking|2,000", "|Savings|500", "|Undeposited Funds|40"));
  EXPECT_EQ(Texts("EndBal"), "2,025 ");
}

// The limit is the largest 32-bit number, 2,147,483,647. Checking's 2,147,483,600 leaves room for
// the 40 but not for the 500, and an adjustment of 8 would pass the limit by one; both refusals
// are undone and reported.
TEST_F(BegBalTest, RefusesABalanceThatCannotBeStored) {
  Tallymoor.Books.Accounts[1].Balance = Decimal::FromWhole(2'147'483'600).TenThousandths;
  Launch("BegBal");
  for (int row = 0; row < 3; ++row) ClickCell(Cash(), row, 0);
  Click(Find(Page(), "Total"));
  Type("8\t");
  EXPECT_EQ(Desk.Messages.Shown.size(), 2);
  EXPECT_FALSE(Cash().CellChecked(1, 0));
  EXPECT_EQ(Texts("Total"), "0");
  EXPECT_EQ(CloseWindow().Project.AdjustedBeginningBalance, 2'147'483'640);

  // Doubling the 40 puts the stored ticks over the limit at the next launch, so the page unticks
  // what no longer fits and says so.
  Tallymoor.Books.Accounts[0].Balance *= 2;
  Launch("BegBal");
  EXPECT_THAT(Desk.Messages.Shown.last(), IsMessage("Parvenzo", "have been unchecked"));
  EXPECT_EQ(Texts("EndBal"), "2,147,483,600 ");
}

}  // namespace
}  // namespace parvenzo
