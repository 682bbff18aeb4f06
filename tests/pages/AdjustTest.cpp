/*
 * Enters dated adjustments and checks their weekly totals, their sorting and what is stored when
 * the page is left. The grid keeps one blank row below the filled ones until its table of 301 is
 * full.
 */
#include <QTabBar>
#include <QTest>

#include "support/WizardFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

class AdjustTest : public WizardTest {
 protected:
  void OpenPage() {
    Launch();
    DivertTo("Adjust");
  }
};

// Dates are typed day first. The row without an amount is dropped; the one of 31/1/27 is kept but
// falls a day after the seventh week, so its 9 is missing from the totals.
TEST_F(AdjustTest, TotalsByWeekAndKeepsEveryRowWithAnAmountEvenAfterHelp) {
  Desk.System.Region = QLocale("en_GB");
  OpenPage();
  Type(
      "17/12/26\t\t1\t18/12/26\tHalf\t1.5\t24/1/27\tNothing\t\t30/1/27\tLast\t-4\t31/1/"
      "27\tLate\t9");
  ClickButton("Command4");
  EXPECT_THAT(RowsOf(Find<Grid>(Page(), "Summary")), ElementsAre("2|0|0|0|0|0|-4"));
  EXPECT_THAT(Desk.Help.Calls, ElementsAre("parvenzo/info_project_cash_flow.html"));
  EXPECT_EQ(CloseWindow().Project.LastPage, 6);

  OpenPage();
  // Four rows were kept, so row 4 is the blank one. The -50 is still being typed when the heading
  // is clicked, and it has to be taken in before the rows are sorted by amount.
  ClickCell(Cash(), 4, 2);
  Type("-50");
  ClickHeading(Cash(), 2);
  EXPECT_THAT(RowsOf(Cash()), ElementsAre("||-50", "30/1/27|Last|-4", "17/12/26||1",
                                          "18/12/26|Half|2", "31/1/27|Late|9"));
}

TEST_F(AdjustTest, GrowsNoFurtherThanTheTableAndItsTabsLeadToTheOtherPages) {
  Tallymoor.SaveProject([](ProjectData& data) {
    std::fill_n(data.AdjustmentItems.begin(), 300, DatedItem{"Item", Saturday, 1});
  });
  OpenPage();
  // Goes to the blank row after the 300 stored ones. It is the last the table can hold, at index
  // 300, so the Down key below adds nothing.
  Press(Qt::Key_End, Qt::ControlModifier);
  Press(Qt::Key_Home);
  Type("1/1/27\t\t7");
  Press(Qt::Key_Down);
  EXPECT_EQ(Cash().RowCount(), 301);

  auto& tabs = Find<QTabBar>(Page(), "TabStrip1");
  QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
  Settle();
  EXPECT_EQ(PageKey(), "Payments");
  EXPECT_EQ(CloseWindow().AdjustmentItems[300].Amount, 7);
}

}  // namespace
}  // namespace parvenzo
