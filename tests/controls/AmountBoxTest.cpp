/*
 * Tests the amount field through real focus changes, keys and pastes. Two boxes share a window and
 * differ only in what unreadable text does: one keeps its amount, the other falls to zero. A tab
 * at the end of the typing moves the focus on, which makes the box read its text.
 */
#include <QClipboard>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "controls/AmountBox.h"
#include "support/Ui.h"

namespace parvenzo {
namespace {

class AmountBoxTest : public testing::Test {
 protected:
  AmountBoxTest() {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Keeping);
    layout->addWidget(Zeroing);
    Activate(Window);
  }

  // Focuses the other box first, so that focusing this one is always a real change. The amount is
  // then selected, and typing replaces it.
  void Enter(AmountBox* box, Money amount) {
    (box == Keeping ? Zeroing : Keeping)->setFocus();
    box->SetAmount(amount);
    box->setFocus();
  }

  RegionalFormats Formats;
  QWidget Window;
  // The layout gives both boxes to Window, which deletes them. Formats is declared before Window
  // and so outlives them.
  AmountBox* Keeping = new AmountBox(Formats, AmountBox::Unreadable::KeepsAmount);
  AmountBox* Zeroing = new AmountBox(Formats, AmountBox::Unreadable::BecomesZero);
};

TEST_F(AmountBoxTest, ChangesItsFormWithTheFocusAndNeverCutsAnAmount) {
  Enter(Keeping, -2'000'000'000);
  EXPECT_EQ(Keeping->selectedText(), "-2000000000");
  Type("\t");
  EXPECT_EQ(Keeping->text(), "-2,000,000,000");
  Click(*Keeping);
  EXPECT_EQ(Keeping->selectedText(), "-2000000000");
}

// The ninth digit is refused, as is a minus that is not the first character. In "1a.2" the letter
// and the point are refused one by one, which makes two beeps and leaves 12.
TEST_F(AmountBoxTest, TakesOnlyDigitsAndALeadingMinus) {
  const struct {
    const char *Typed, *Shown;
    int Beeps;
  } cases[] = {{"123456789", "12,345,678", 1},
               {"-1234", "-1,234", 0},
               {"12-", "12", 1},
               {"--5", "-5", 1},
               {"1a.2", "12", 2}};
  for (const auto& c : cases) {
    const QSignalSpy refusals(Keeping, &AmountBox::Refused);
    Enter(Keeping, 7);
    Type(c.Typed + QString("\t"));
    EXPECT_EQ(Keeping->text(), c.Shown);
    EXPECT_EQ(refusals.size(), c.Beeps) << c.Typed;
  }
}

// The whole amount is selected, so an N or a 1 that got through would replace it and 500 would be
// lost.
TEST_F(AmountBoxTest, TakesNoShortcutForText) {
  Enter(Zeroing, 500);
  Press(Qt::Key_N, Qt::AltModifier);
  Press(Qt::Key_1, Qt::MetaModifier);
  Type("\t");
  EXPECT_EQ(Zeroing->Amount(), 500);
}

// Pasted text may hold characters that typing refuses. 1,234.50 is read and its half rounds to the
// even 1234; 9999999999 is too large for Money and counts as unreadable.
TEST_F(AmountBoxTest, ReadsWhatIsPastedByItsRule) {
  const struct {
    const char* Pasted;
    Money Kept, Zeroed;
  } cases[] = {{"1,234.50", 1234, 1234}, {"-", 7, 0}, {"ten", 7, 0}, {"9999999999", 7, 0}};
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(c.Pasted);
    for (AmountBox* box : {Keeping, Zeroing}) {
      Enter(box, 7);
      Press(Qt::Key_V, Qt::ControlModifier);
      Type("\t");
      EXPECT_EQ(box->Amount(), box == Keeping ? c.Kept : c.Zeroed) << c.Pasted;
    }
  }
}

}  // namespace
}  // namespace parvenzo
