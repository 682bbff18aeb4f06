#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Small helpers that give every window the same manners.
namespace parvenzo {

template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

/// A label that shows its text as it is, whatever markup or ampersands it holds.
QLabel* MakeLabel(const QString& name, const QString& text = {});

/// The same, wrapped to the width it is given.
QLabel* MakeParagraph(const QString& name, const QString& text = {});

/// A button of the common width that answers Enter only when focused or made the default.
QPushButton* MakeButton(const QString& name, const QString& caption);

QGroupBox* MakeFrame(const QString& name, const QString& caption);

/// A thin horizontal line.
QWidget* MakeRule();

void ScaleFont(QWidget& widget, double factor, QFont::Weight weight);

/// Gives a panel a light colour of its own, unless the theme's light text would vanish on it.
void SetPanelColor(QWidget& widget, QRgb color);

bool IsDark(const QPalette& palette);

/// `share` of `tint`, the rest `base`.
QColor Mix(const QColor& base, const QColor& tint, float share);

bool IsEnterKey(const QKeyEvent& key);

/// Whether Alt is the only modifier held, for a key of the keypad as for any other.
bool IsAltAlone(Qt::KeyboardModifiers modifiers);

/// A character with Alt or Meta: meant as a command, but a `QLineEdit` would take it as text.
/// AltGr is a modifier of its own, and does not count.
bool IsStrayShortcut(const QKeyEvent& key);

/// A character typed without Control or Alt, the space included; otherwise null.
QChar TypedCharacter(const QKeyEvent& key);

/// Presses the focused button of `window` or, when no button has the focus, its default one.
void PressDefaultButton(QWidget& window);

}  // namespace parvenzo
