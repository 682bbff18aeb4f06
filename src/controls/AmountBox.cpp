/*
 * Lets an amount be edited as bare digits and shows it formatted the rest of the time. Gaining the
 * focus sets Editing and rewrites the text from Value; losing it commits, clears Editing and
 * rewrites the text again. Typed text does not touch Value until Commit has parsed it.
 */
#include "controls/AmountBox.h"

#include <QKeyEvent>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

constexpr int MostTypedCharacters = 8;
constexpr int EditLength = 10;
constexpr int DisplayLength = 11;

/// A look at another window, or at the box's own menu, interrupts no edit.
bool IsPassingChange(const QFocusEvent& event) {
  return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

}  // namespace

AmountBox::AmountBox(const RegionalFormats& formats, Unreadable rule)
    : Formats(formats), Rule(rule) {
  setMinimumWidth(fontMetrics().horizontalAdvance(" -00,000,000 "));
  ShowAmount();
}

void AmountBox::SetAmount(Money amount) {
  Value = amount;
  ShowAmount();
}

void AmountBox::Commit() {
  if (!Editing) return;
  const auto typed = Formats.ParseAmount(text());
  // A number that ToMoney does not take is treated like a text that is no amount.
  const auto amount = typed ? ToMoney(typed->Rounded()) : std::nullopt;
  const Money previous = Value;
  SetAmount(amount.value_or(Rule == Unreadable::KeepsAmount ? previous : 0));
  if (Value != previous) emit AmountChanged();
}

void AmountBox::ShowAmount() {
  const QString shown = Editing ? QString::number(Value) : Formats.FormatAmount(Value);
  // The limits are for typing. They must never cut an amount that is already there.
  setMaxLength(qMax<int>(Editing ? EditLength : DisplayLength, shown.size()));
  setAlignment(Editing ? Qt::AlignLeft : Qt::AlignRight);
  setText(shown);
  if (Editing) selectAll();
}

void AmountBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (std::exchange(Editing, true)) return;
  SwallowClick = event->reason() == Qt::MouseFocusReason;
  ShowAmount();
}

void AmountBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (IsPassingChange(*event)) return;
  // This must come before Editing is cleared, since Commit does nothing outside an edit.
  Commit();
  Editing = false;
  ShowAmount();
}

void AmountBox::mousePressEvent(QMouseEvent* event) {
  if (!std::exchange(SwallowClick, false)) QLineEdit::mousePressEvent(event);
}

void AmountBox::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    Commit();
    emit EnterPressed();
  } else if (IsStrayShortcut(*event)) {
    event->ignore();
  } else if (Accepts(TypedCharacter(*event))) {
    QLineEdit::keyPressEvent(event);
  } else {
    emit Refused();
  }
}

bool AmountBox::Accepts(QChar typed) const {
  if (typed == u'-') {
    // With everything selected, or in an empty box, the minus sign replaces the whole text.
    if (selectionLength() == text().size()) return true;
    return !text().startsWith(u'-') && LeadingNumber(text().toStdString()) == Decimal();
  }
  if (typed >= u'0' && typed <= u'9') {
    // A digit typed over a selection replaces it, so the limit of eight does not apply.
    return hasSelectedText() || text().size() < MostTypedCharacters;
  }
  // This lets through the space, control characters such as Backspace, and keys that type no
  // character.
  return typed <= u' ';
}

}  // namespace parvenzo
