/*
 * Tests the editable grid by sending keys, clicks and input events to a shown window and then
 * reading the cells. The fixture's grid has a column with a drop-down list, a read-only one, a
 * date and a number, followed by a button that can take the focus. Two signal spies count
 * committed and refused edits over the whole of each test.
 */
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/DropDownList.h"
#include "controls/Grid.h"
#include "controls/Widgets.h"
#include "support/Ui.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;

class GridTest : public testing::Test {
 protected:
  GridTest() {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Cells);
    layout->addWidget(MakeButton("After", "After"));
    Window.resize(700, 300);
    Cells->AddRow();
    Cells->AddRow();
    Activate(Window);
    Cells->setFocus();
    Cells->ApplyCursor(0);
  }

  // British formats put the day first, so 3/1/27 is the third of January.
  RegionalFormats Formats{QLocale("en_GB")};
  QWidget Window;
  Grid* Cells =
      new Grid(Formats, {{.ComboItems = {"Fuel\nExpense\nFuel", "    R&&D\nExpense\nA:R&D"}},
                         {.ReadOnly = true},
                         {.Kind = CellKind::Date},
                         {.Kind = CellKind::Number}});
  // The spies are declared after Cells because they are built from it.
  QSignalSpy Edits{Cells, &Grid::AfterEdit};
  QSignalSpy Refusals{Cells, &Grid::Refused};
};

// The tabs skip the read-only column. The empty entry between two tabs passes the second row's
// first cell without an edit, so six stops make five edits. 1234.5 is shown with its fraction, but
// its amount rounds to the even 1234.
TEST_F(GridTest, TabWalksTheChangeableCellsAndLeavesFromTheLast) {
  Type("Rent\t3/1/27\t1234.5\t\t4-1-2027\t-7\t");
  EXPECT_THAT(RowsOf(*Cells), ElementsAre("Rent||3/1/27|1,234.50", "||4/1/27|-7"));
  EXPECT_EQ(Cells->CellDate(0, 2), Day("2027-01-03"));
  EXPECT_EQ(Cells->CellAmount(0, 3), 1234);
  EXPECT_EQ(Edits.size(), 5);
  EXPECT_EQ(FocusName(), "After");
}

// While text is being edited, Left moves the caret inside it, so X lands between a and b. Down
// commits the edit. Right at the end of the text also commits, and goes from column 0 to 2 past
// the read-only one.
TEST_F(GridTest, ArrowsCommitAndMovePastReadOnlyCells) {
  Type("ab");
  Press(Qt::Key_Left);
  Type("X");
  Press(Qt::Key_Down);
  Type("c");
  Press(Qt::Key_Right);
  EXPECT_THAT(RowsOf(*Cells), ElementsAre("aXb|||0", "c|||0"));
  EXPECT_EQ(Cells->CursorColumn(), 2);
  Press(Qt::Key_Left);
  EXPECT_EQ(Cells->CursorColumn(), 0);
}

TEST_F(GridTest, LeavesACellAsItWasWhenTheEditIsAbandonedOrCannotBeRead) {
  Type("Rent\t3/1/27\t5");
  Cells->EndEdit();
  const QSignalSpy exits(Cells, &Grid::EditExit);
  // A day that does not exist, a word, a number one above the 32-bit range and a number with a
  // letter behind it. Each must be refused once and leave the cell alone.
  const std::pair<int, const char*> cases[] = {
      {2, "31/2/27"}, {2, "soon"}, {3, "2147483648"}, {3, "5x"}};
  for (const auto& [column, text] : cases) {
    ClickCell(*Cells, 0, column);
    Type(text);
    Press(Qt::Key_Return);
  }
  // Escape drops the edit without a refusal, so the count stays at the four cases above.
  Type("99");
  Press(Qt::Key_Escape);
  EXPECT_EQ(RowsOf(*Cells).first(), "Rent||3/1/27|5");
  EXPECT_EQ(Refusals.size(), 4);
  EXPECT_EQ(exits.size(), 0);

  // Deleting is not an unreadable entry: it empties the date.
  ClickCell(*Cells, 0, 2);
  Press(Qt::Key_Delete);
  EXPECT_TRUE(Cells->CellDate(0, 2).isNull());
}

// "/27" must go on from the "3/1" typed before the other window was active. A commit at that
// moment would have split the date in two.
TEST_F(GridTest, KeepsAnEditOpenForAnotherWindowButCommitsItForAnotherControl) {
  Type("\t3/1");
  QWidget other;
  Activate(other);
  Activate(Window);
  Type("/27");
  Click(Find(Window, "After"));
  EXPECT_EQ(RowsOf(*Cells).first(), "||3/1/27|0");
  EXPECT_EQ(Refusals.size(), 0);
}

TEST_F(GridTest, TakesNoShortcutForTextButTakesWhatAltGrMakes) {
  Type("a");
  Press(Qt::Key_N, Qt::AltModifier);
  Press(Qt::Key_N, Qt::MetaModifier);
  // Built by hand, because its text is not that of the key: AltGr with E carries the euro sign,
  // which must be typed although a modifier is held.
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::GroupSwitchModifier, "€");
  QApplication::sendEvent(QApplication::focusWidget(), &euro);
  Cells->EndEdit();
  // No edit is open now. If Alt+Space started one, the next EndEdit would put a space in place of
  // the text.
  Press(Qt::Key_Space, Qt::AltModifier);
  Cells->EndEdit();
  EXPECT_EQ(Cells->CellText(0, 0), "a€");
}

TEST_F(GridTest, AnEditKeepsTheKeyboardWhenTheScrollBarIsClicked) {
  while (Cells->RowCount() < 40) Cells->AddRow();
  Type("Re");
  // The bar appears only once the layout has taken in the 40 rows, so its place cannot be used
  // before.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Cells->verticalScrollBar()->isVisible(); }));
  const QScrollBar& bar = *Cells->verticalScrollBar();
  QTest::mouseClick(Window.windowHandle(), Qt::LeftButton, {},
                    bar.mapTo(&Window, QPoint(bar.width() / 2, bar.height() - 4)));
  // Proves that the click really reached the bar and scrolled the view.
  ASSERT_GT(bar.value(), 0);
  Type("nt\t");
  EXPECT_EQ(Cells->CellText(0, 0), "Rent");
}

TEST_F(GridTest, PutsTheChosenItemsPlainNameIntoTheCell) {
  // The keypad flag, which some platforms set on arrow keys, must not keep Alt+Down from opening
  // the list.
  Press(Qt::Key_Down, Qt::AltModifier | Qt::KeypadModifier);
  ASSERT_TRUE(QApplication::activePopupWidget());
  EXPECT_EQ(Cells->findChild<DropDownList*>()->columnCount(), 3);
  // One letter finds the item in spite of its leading spaces. The cell gets R&D, without the
  // indent, the doubled ampersand or the "A:" of the item's text.
  Type("r");
  Press(Qt::Key_Return);
  EXPECT_EQ(Cells->CellText(0, 0), "R&D");

  const QRect cell = Cells->visualRect(Cells->model()->index(1, 0));
  QTest::mouseClick(Cells->viewport(), Qt::LeftButton, {}, {cell.right() - 4, cell.center().y()});
  auto* list = qobject_cast<DropDownList*>(QApplication::activePopupWidget());
  ASSERT_TRUE(list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {8, 8});
  EXPECT_EQ(Cells->CellText(1, 0), "Fuel");
  EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(GridTest, AClickScrollsNothingButAKeyBringsItsCellIntoView) {
  while (Cells->RowCount() < 40) Cells->AddRow();
  // The row at the viewport's last pixel, usually cut by the edge. If the first click scrolled,
  // the double click at the same point would hit another row, and the 7 would land there.
  const int halfVisible = Cells->rowAt(Cells->viewport()->height() - 1);
  const QPoint place(Cells->columnViewportPosition(3) + 5, Cells->viewport()->height() - 1);
  QTest::mouseClick(Cells->viewport(), Qt::LeftButton, {}, place);
  EXPECT_EQ(Cells->rowAt(0), 0);
  QTest::mouseDClick(Cells->viewport(), Qt::LeftButton, {}, place);
  Type("7\t");
  EXPECT_EQ(Cells->CellAmount(halfVisible, 3), 7);

  Cells->ApplyCursor(39);
  Cells->scrollToTop();
  // Text from an input method opens the edit here, with no key press. The "t" that follows must
  // join the same edit and also bring row 39 back into view.
  QInputMethodEvent composed;
  composed.setCommitString("é");
  QApplication::sendEvent(Cells, &composed);
  Cells->scrollToTop();
  Type("t");
  EXPECT_GT(Cells->rowAt(0), 20);
  Cells->EndEdit();
  EXPECT_EQ(Cells->CellText(39, 0), "ét");
}

TEST_F(GridTest, SortsStablyWithTheCursorStayingOnItsRow) {
  while (Cells->RowCount() < 40) Cells->AddRow();
  for (int row = 0; row < 40; ++row) {
    Cells->SetCellValue(row, 3, row);
    Cells->Cells().SetRowData(row, row % 2);
  }
  Cells->ApplyCursor(1);
  Cells->Cells().SortByRowData();
  // Rows with data 0 come first, each group in its old order: rows 0 to 19 hold 0, 2, 4 and so on,
  // rows 20 to 39 hold 1, 3, 5. Row 21, for example, holds 1 * 2 + 1 = 3. The cursor's old row 1
  // is therefore found at 20.
  for (int row = 0; row < 40; ++row) EXPECT_EQ(Cells->CellAmount(row, 3), row % 20 * 2 + row / 20);
  EXPECT_EQ(Cells->ActiveRow(), 20);

  // A row past the end is brought back to the last one, and that row is scrolled into view.
  Cells->ApplyCursor(300);
  EXPECT_EQ(Cells->ActiveRow(), 39);
  EXPECT_TRUE(Cells->viewport()->rect().contains(Cells->visualRect(Cells->currentIndex())));
}

}  // namespace
}  // namespace parvenzo
