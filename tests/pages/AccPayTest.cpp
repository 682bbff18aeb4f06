/*
 * Types payment dates and weekly adjustments into the bills page, then reads the totals by week
 * and what a relaunch or the saved project brings back. The projection spans seven weeks that end
 * on Saturdays, the first of them holding the books' current day.
 */
#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

using AccPayTest = WizardTest;

// The first date is past: its bill is greyed but counts in the first week, where 70 + 30 make 100,
// and it comes back as 12/17/26. The second, 1/31/27, lies a day after the seventh week, so the
// 200 is in no total.
TEST_F(AccPayTest, OnlyThePaymentDateIsTypedAndEnterFinishes) {
  Launch("AccPay");
  EXPECT_EQ(Cash().Cells().Column(0).Caption, " Vendor");
  ClickCell(Cash(), 1, 0);
  Press(Qt::Key_Left);
  Type("12/1/26\t1/31/27");
  InModal([] { Press(Qt::Key_Return); },
          [](QWidget& report) { EXPECT_EQ(report.windowTitle(), "Projection - Parvenzo"); });
  EXPECT_EQ(Texts("SumVal"), "100|0|0|0|0|0|0");
  EXPECT_EQ(Cash().Cells().Tone(1), RowTone::Greyed);
  CloseWindow();

  Launch("AccPay");
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("Oak|70|12/1/26|12/17/26", "Elm|30|12/22/26|12/17/26",
                                          "Oak|200|1/5/27|1/31/27"));
}

// With the first week closed, six boxes are left for seven entries. Weeks two to six get 1 to 5,
// and the 7 overwrites the 6 in the last box. The totals add the bills: 100 + 1 in the second week
// and 200 + 3 in the fourth.
TEST_F(AccPayTest, OnASaturdayTheCurrentWeekIsClosed) {
  Tallymoor.Books.Today = Saturday;
  Tallymoor.Books.Edition = "UK";
  Launch("AccPay");
  EXPECT_EQ(Cash().Cells().Column(0).Caption, "Supplier");
  EXPECT_FALSE(Find(Page(), "Adjusts").isEnabled() || Find(Page(), "SumHead").isEnabled());

  Type("\t\t\t");
  for (int week = 1; week <= 7; ++week) {
    Type(QString::number(week));
    Press(Qt::Key_Return);  // The last box has nowhere to go, and keeps the focus.
  }
  EXPECT_EQ(Texts("Totval"), "0|101|2|203|4|5|7");
  EXPECT_EQ(CloseWindow().Project.PayableAdjustments, (WeekAdjustments{0, 1, 2, 3, 4, 5, 7}));
}

TEST_F(AccPayTest, FinishesWithoutAnyBill) {
  Tallymoor.Books.Bills.clear();
  Launch("AccPay");
  // There is no row to take the key, and Enter must still lead on to the report.
  Type("1");
  InModal([] { Press(Qt::Key_Return); }, [](QWidget&) {});
  EXPECT_EQ(Texts("SumVal"), "0|0|0|0|0|0|0");
}

}  // namespace
}  // namespace parvenzo
