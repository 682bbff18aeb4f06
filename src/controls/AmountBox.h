#pragma once

#include <QLineEdit>

#include "core/RegionalFormats.h"

namespace parvenzo {

/// A box for an amount in whole units. It shows "1,234" on the right, and "1234" on the left and
/// selected while it has the focus.
class AmountBox : public QLineEdit {
  Q_OBJECT

 public:
  /// What becomes of a text that is no amount.
  enum class Unreadable { KeepsAmount, BecomesZero };

  /// `formats` must outlive the box.
  AmountBox(const RegionalFormats& formats, Unreadable rule);

  /// As last set or committed.
  Money Amount() const { return Value; }
  void SetAmount(Money amount);

  /// Takes what has been typed as the amount. Leaving the box and Enter do this by themselves.
  void Commit();

 signals:
  void AmountChanged();
  void EnterPressed();
  /// A key was not taken; the owner beeps.
  void Refused();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool Accepts(QChar typed) const;
  void ShowAmount();

  const RegionalFormats& Formats;
  const Unreadable Rule;
  Money Value = 0;
  bool Editing = false;
  /// The click that brought the focus must not undo the selection.
  bool SwallowClick = false;
};

}  // namespace parvenzo
