/*
 * Checks how a stored project is brought up to date: weekly adjustments move along with their
 * weeks, past items disappear, and weeks that have newly come into view get projected receipts.
 * The first tests call RollProjectionForward on bare data. The fixture instead saves a project for
 * the fake host and lets Start load it and add the receipts, so those tests set up the stored
 * state before Start.
 */
#include "core/RollForward.h"
#include "support/TestHost.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

QStringList Described(const Table<DatedItem>& items) {
  QStringList texts;
  for (const DatedItem& item : LeadingRecords(items)) {
    texts << QString("%1 %2 %3")
                 .arg(item.Description.Text(), item.Date.toString("MM-dd"))
                 .arg(item.Amount);
  }
  return texts;
}

TEST(RollProjectionForward, KeepsEachAdjustmentOnItsWeek) {
  // The project starts in the week that ends on Saturday 12-12. On 12-13 each value moves up one
  // place and a zero fills the end. On Saturday 12-19 the weeks are the same as on 12-13, yet the
  // first adjustment is gone. By 01-22, six weeks on, just the seventh value is left, and in June
  // none.
  const std::pair<const char*, WeekAdjustments> cases[] = {{"2026-12-11", {1, 2, 3, 4, 5, 6, 7}},
                                                           {"2026-12-13", {2, 3, 4, 5, 6, 7, 0}},
                                                           {"2026-12-19", {0, 3, 4, 5, 6, 7, 0}},
                                                           {"2027-01-22", {7}},
                                                           {"2027-06-01", {}}};
  for (const auto& [today, expected] : cases) {
    ProjectData data;
    ProjectHeader& project = data.Project;
    // This first call dates the project's weeks. The second call gets nothing but the data and the
    // new calendar, so it has to measure the shift from those dates.
    RollProjectionForward(data, WeekCalendar(Day("2026-12-09")));
    project.ReceiptAdjustments = project.ExpenseAdjustments =
        project.PayableAdjustments = {1, 2, 3, 4, 5, 6, 7};
    RollProjectionForward(data, WeekCalendar(Day(today)));
    EXPECT_THAT((std::array{project.ReceiptAdjustments, project.ExpenseAdjustments,
                            project.PayableAdjustments}),
                testing::Each(expected))
        << today;
  }
}

TEST(RollProjectionForward, DropsWhatHasPassedAndPacksTheRest) {
  ProjectData data;
  const QDate tomorrow = Wednesday.addDays(1);
  data.ReceiptItems = {
      {{"Today", Wednesday, 1}, {"Undated", {}, 2}, {"", tomorrow, 0}, {"Zero", tomorrow, 0}}};
  // Slot 300 is the last of the table, so packing must reach the very end and leave the old slot
  // free.
  data.ReceiptItems[300] = {"", tomorrow, 3};
  data.AdjustmentItems = data.ReceiptItems;
  RollProjectionForward(data, WeekCalendar(Wednesday));
  // An item dated today counts as passed, and one without a date goes too. A named item of amount
  // 0 stays among the receipts but not among the adjustments.
  EXPECT_THAT(Described(data.ReceiptItems), ElementsAre("Zero 12-17 0", " 12-17 3"));
  EXPECT_THAT(Described(data.AdjustmentItems), ElementsAre(" 12-17 3"));
  EXPECT_TRUE(data.ReceiptItems[300].IsFree());
}

class AppendProjectedReceiptsTest : public CoreTest {
 protected:
  /// A project whose receipts were last projected up to the week of that Sunday.
  void Save(const char* projectedUpTo, int items) {
    Tallymoor.SaveProject([&](ProjectData& data) {
      data.Project.ProjectionMethod = ReceiptsMethod::LastSixWeeks;
      data.Project.LastProjectedWeek = Day(projectedUpTo);
      // Start matches stored accounts to the host's by ListID, so the tick survives loading and
      // gives the projection an account to ask about.
      data.HostAccounts[0] = {.ListID = "A-2", .UseForBeginningBalance = true};
      std::fill_n(data.ReceiptItems.begin(), items, DatedItem{"Promised", Saturday, 0});
    });
  }
};

TEST_F(AppendProjectedReceiptsTest, AddsOnlyTheNewWeeksAfterEveryStoredItem) {
  Save("2027-01-10", 1);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(AppendProjectedReceipts(App));  // A second time adds nothing.
  // The six projected weeks run from 12-20 to 01-24. Those up to 01-10 were done before, which
  // leaves the fifth and sixth amounts, 500 and 600.
  EXPECT_THAT(Described(App.Data.ReceiptItems),
              ElementsAre("Promised 12-19 0", "Projected Receipts 01-17 500",
                          "Projected Receipts 01-24 600"));
}

TEST_F(AppendProjectedReceiptsTest, StopsBeforeTheLastSlot) {
  // All six weeks are new here, but 298 items leave room for two before slot 300, which stays
  // free.
  Save("2026-03-01", 298);
  ASSERT_TRUE(Start());
  EXPECT_THAT(Described(App.Data.ReceiptItems).mid(298),
              ElementsAre("Projected Receipts 12-20 100", "Projected Receipts 12-27 200"));
}

TEST_F(AppendProjectedReceiptsTest, SaysSoAndLeavesTheWeeksOpenWhenTheHostFails) {
  Save("2027-01-10", 0);
  Tallymoor.AnswerWithError("CustomDetailReportQuery", "Busy");
  ASSERT_TRUE(Start());
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Error from Tallymoor", "Busy")));
  EXPECT_THAT(Described(App.Data.ReceiptItems), testing::IsEmpty());
  // The date must not move on after a failure, or the weeks of 01-17 and 01-24 would count as done
  // and never be added.
  EXPECT_EQ(App.Data.Project.LastProjectedWeek, Day("2027-01-10"));
}

}  // namespace
}  // namespace parvenzo
