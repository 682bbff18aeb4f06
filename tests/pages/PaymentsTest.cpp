/*
 * Fills in the payments grid by keyboard and list, and checks the accounts offered, the frequency
 * keys, the weekly totals and what is stored. Leaving the page tidies the rows: those without a
 * name go and the rest close up, with a blank row below while there is room.
 */
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

using PaymentsTest = WizardTest;

// A list item has three lines: the text shown, the account's type and its full name. Subaccounts
// are indented, and && stands for a plain & that would otherwise mark a shortcut key. The cell
// receives the bare name.
TEST_F(PaymentsTest, OffersOnlyAccountsThatCashIsPaidTo) {
  Launch("Payments");
  EXPECT_THAT(Cash().Cells().Column(0).ComboItems,
              ElementsAre("Premises\nExpense\nPremises",
                          "    Heat && Light\nExpense\nPremises:Heat & Light"));
  for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Down, Qt::Key_Return}) Press(key);
  Settle();
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("Heat & Light|||0", "|||0"));
}

TEST_F(PaymentsTest, TheFrequencyIsChosenByItsFirstLetterOrFromTheList) {
  Launch("Payments");
  Type("Rent\t\t");
  EXPECT_EQ(Cash().RowCount(), 1);
  // The order matters, since each entry starts from the choice before it. A repeated letter moves
  // to the next match and wraps round, letters that match nothing leave the choice alone, and a
  // space clears it.
  const std::pair<const char*, const char*> presses[] = {
      {"s", "Semi-Monthly"}, {"S", "Semi-Annually"}, {"s", "Semi-Monthly"},
      {"qq", "Quarterly"},   {"x1-", "Quarterly"},   {" ", ""},
      {"bb", "Bi-Monthly"}};
  for (const auto& [typed, shown] : presses) {
    Type(typed);
    EXPECT_EQ(Cash().CellText(0, 2), shown) << typed;
  }
  Press(Qt::Key_Delete);
  // With Alt the key opens the list; a plain Down would move on to a new row.
  Press(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Cash().RowCount(), 1);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) Press(key);
  Settle();
  EXPECT_EQ(RowsOf(Cash()).first(), "Rent||Weekly|0");
}

TEST_F(PaymentsTest, StoresTheNamedRowsWithoutGapsInTheRegionsDateOrder) {
  Desk.System.Region = QLocale("de_DE");
  Launch("Payments");
  // The second row's name is a single space, so it is dropped and Rent moves up. In this region
  // 1.500 is fifteen hundred. Rent's first date is past, and the next monthly one, 1.1.27, falls
  // in the third week.
  Type("Old\t1.12.26\t\t9\t \t2.1.27\t\t8\tRent\t1.12.26\tm\t1.500");
  PressAlt(Qt::Key_N);
  PressAlt(Qt::Key_S);
  EXPECT_THAT(RowsOf(Cash()),
              ElementsAre("Old|1.12.26|One Time|9", "Rent|1.12.26|Monthly|1.500", "|||0"));
  EXPECT_EQ(Cash().Cells().Tone(0), RowTone::Greyed);
  EXPECT_EQ(Cash().Cells().Tone(1), RowTone::Normal);
  EXPECT_EQ(Texts("SumVal"), "0|0|1.500|0|0|0|0");

  // The cell is still being edited when the window closes, and its text must be stored all the
  // same.
  Type("Typed while closing");
  EXPECT_EQ(CloseWindow().Expenses[2].Description.Text(), "Typed while closing");
}

// 298 rows of 2,000,000,000 make 596,000,000,000, far beyond 32 bits. The two typed rows have no
// date, so their amounts are in no week, and they bring the table to its limit of 300.
TEST_F(PaymentsTest, GrowsToThreeHundredRowsAndSumsThemInFull) {
  Tallymoor.SaveProject([](ProjectData& data) {
    std::fill_n(data.Expenses.begin(), 298, ExpenseItem{"Big", Saturday, {}, 2'000'000'000});
  });
  Launch("Payments");
  Type("A\t\t\t1\tB\t\t\t1");
  Press(Qt::Key_Down);
  EXPECT_EQ(Cash().RowCount(), 300);
  EXPECT_EQ(Texts("SumVal"), "596,000,000,000|0|0|0|0|0|0");

  // A click that brings the focus back lands on the row that is under it.
  Click(Find(Page(), "Adjusts"));
  // The view is still at the last rows after the typing, and row 1 has to be visible to be
  // clicked.
  Cash().scrollToTop();
  ClickCell(Cash(), 1, 3);
  EXPECT_EQ(Cash().ActiveRow(), 1);
}

}  // namespace
}  // namespace parvenzo
