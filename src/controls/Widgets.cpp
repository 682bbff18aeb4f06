/*
 * Builds labels, buttons, frames and rules, adjusts fonts and colours, and tells kinds of key
 * presses apart. The widgets are made without a parent, so the caller has to place them in a
 * window or layout that takes them over. The functions keep no state between calls.
 */
#include "controls/Widgets.h"

#include <QKeyEvent>

#include <cmath>

namespace parvenzo {

QLabel* MakeLabel(const QString& name, const QString& text) {
  auto* label = Named(new QLabel, name);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QLabel* MakeParagraph(const QString& name, const QString& text) {
  QLabel* label = MakeLabel(name, text);
  label->setWordWrap(true);
  return label;
}

QPushButton* MakeButton(const QString& name, const QString& caption) {
  auto* button = Named(new QPushButton(caption), name);
  // In a dialog, Qt would otherwise let a button become the default by itself and take Enter.
  button->setAutoDefault(false);
  // A caption that asks for 100 by 24 pixels gets 116 by 28; a short one gets 92 by 28.
  button->setMinimumSize(QSize(92, 28).expandedTo(button->sizeHint() + QSize(16, 0)));
  return button;
}

QGroupBox* MakeFrame(const QString& name, const QString& caption) {
  return Named(new QGroupBox(caption), name);
}

QWidget* MakeRule() {
  auto* rule = new QWidget;
  rule->setFixedHeight(1);
  rule->setBackgroundRole(QPalette::Mid);
  rule->setAutoFillBackground(true);
  return rule;
}

void ScaleFont(QWidget& widget, double factor, QFont::Weight weight) {
  QFont font = widget.font();
  // QFontInfo gives a size in points even for a font that was set in pixels, whose own point size
  // is -1. The factor applies to the current size, so repeated calls multiply.
  font.setPointSizeF(QFontInfo(font).pointSizeF() * factor);
  font.setWeight(weight);
  widget.setFont(font);
}

void SetPanelColor(QWidget& widget, QRgb color) {
  QPalette palette = widget.palette();
  // Judged by the widget's present palette, which includes a colour set here before.
  if (IsDark(palette)) return;
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

bool IsDark(const QPalette& palette) {
  // Lightness runs from 0 to 255, so this is the lower half.
  return palette.color(QPalette::Window).lightness() < 128;
}

QColor Mix(const QColor& base, const QColor& tint, float share) {
  // With a share of 0.35, a channel that goes from 0 to 1 ends at 0.35. The result is opaque,
  // whatever the alpha of the two.
  return QColor::fromRgbF(std::lerp(base.redF(), tint.redF(), share),
                          std::lerp(base.greenF(), tint.greenF(), share),
                          std::lerp(base.blueF(), tint.blueF(), share));
}

bool IsEnterKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool IsAltAlone(Qt::KeyboardModifiers modifiers) {
  return (modifiers & ~Qt::KeypadModifier) == Qt::AltModifier;
}

bool IsStrayShortcut(const QKeyEvent& key) {
  // Control characters, such as the one for Backspace, come before the space and do not count.
  return (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !key.text().isEmpty() &&
         key.text().front() >= u' ';
}

QChar TypedCharacter(const QKeyEvent& key) {
  // Shift is not among these, so capitals pass.
  const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString text = key.text();
  return !command && !text.isEmpty() && text.front().isPrint() ? text.front() : QChar();
}

void PressDefaultButton(QWidget& window) {
  if (auto* focused = qobject_cast<QPushButton*>(window.focusWidget())) {
    // A disabled button ignores the click, and the default one is not tried instead.
    focused->click();
    return;
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible()) {
      button->click();
      // Stops at once, as the click may have closed the window and its buttons.
      return;
    }
  }
}

}  // namespace parvenzo
