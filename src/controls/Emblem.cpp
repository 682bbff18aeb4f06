/*
 * Paints a rounded tile with a row of bars on it, taking every measure from the area so that the
 * picture scales. PaintWeekBars also works on its own with any painter; it changes the painter's
 * pen, brush and render hint and does not restore them.
 */
#include "controls/Emblem.h"

#include <QPainter>

namespace parvenzo {

Emblem::Emblem(int size) {
  setFixedSize(size, size);
}

void Emblem::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(BrandColor);
  const double margin = width() / 6.0;
  painter.drawRoundedRect(rect(), margin, margin);
  PaintWeekBars(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), Qt::white);
}

void PaintWeekBars(QPainter& painter, const QRectF& area, const QColor& color) {
  constexpr double heights[] = {0.35, 0.5, 0.42, 0.62, 0.55, 0.78, 1.0};
  constexpr double barShare = 0.7;
  // Six pitches and one last bar fill the width: 67 units give a pitch of 10, with bars of 7 and
  // gaps of 3.
  const double pitch = area.width() / (std::size(heights) - 1 + barShare);

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  double left = area.left();
  for (const double share : heights) {
    const double height = share * area.height();
    painter.setBrush(share == 1.0 ? CoinColor : color);
    painter.drawRoundedRect(QRectF(left, area.bottom() - height, pitch * barShare, height),
                            pitch / 8, pitch / 8);
    left += pitch;
  }
}

}  // namespace parvenzo
