/*
 * Turns a label into a link that only reports being followed: mouse and keyboard both end in
 * Click, and acting on LinkTarget is left to the receiver. Focus changes recolour the text through
 * ShowFocus, and paintEvent adds the frame.
 */
#include "controls/HelpLink.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/Widgets.h"

namespace parvenzo {

HelpLink::HelpLink(const QString& caption, const QString& target) : LinkTarget(target) {
  setTextFormat(Qt::PlainText);
  setText(caption.trimmed());  // A trailing space would be underlined.
  setMargin(3);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  ShowFocus(false);
}

void HelpLink::ShowFocus(bool focused) {
  QPalette colors = palette();
  const QColor color = focused ? QColor(128, 0, 0) : QColor(0, 0, 192);
  // Only the Link role changes, which the constructor made the text's colour. On a dark palette
  // both colours are mixed with white to stay readable.
  colors.setColor(QPalette::Link, IsDark(colors) ? Mix(color, Qt::white, 0.6F) : color);
  setPalette(colors);
}

void HelpLink::focusInEvent(QFocusEvent* event) {
  ShowFocus(true);
  QLabel::focusInEvent(event);
}

void HelpLink::focusOutEvent(QFocusEvent* event) {
  ShowFocus(false);
  QLabel::focusOutEvent(event);
}

void HelpLink::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event) || !TypedCharacter(*event).isNull()) {
    emit Click();
  } else {
    // An ignored key goes on to the parent widget.
    event->ignore();
  }
}

void HelpLink::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(event->button() == Qt::LeftButton);
}

void HelpLink::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Click();
}

void HelpLink::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  // Half a pixel of inset centres the 1-pixel pen on the outermost pixels: at a width of 100 the
  // frame runs from 0.5 to 99.5.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace parvenzo
