/*
 * Paints a page's title on a coloured band, with small week bars at the right end.
 */
#include "pages/Banner.h"

#include <QPainter>

#include "controls/Emblem.h"
#include "controls/Widgets.h"

namespace parvenzo {

Banner::Banner(QString title, bool highColor) : Title(std::move(title)), HighColor(highColor) {
  // The height is taken from the font, so the font has to be scaled first.
  ScaleFont(*this, 1.7, QFont::Bold);
  setFixedHeight(fontMetrics().height() + 32);
  setAccessibleName(Title);
}

void Banner::paintEvent(QPaintEvent* /*event*/) {
  constexpr int margin = 16;
  constexpr int barsWidth = 72;
  QPainter painter(this);
  QLinearGradient gradient(0, 0, width(), 0);
  gradient.setStops({{0, BrandColor}, {1, BrandLightColor}});
  painter.fillRect(rect(), HighColor ? QBrush(gradient) : QBrush(BrandColor));

  painter.setPen(Qt::white);
  painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignVCenter, Title);
  // In a width of 600 the bars run from 600 - 16 - 72 = 512 to 584.
  PaintWeekBars(painter, QRectF(width() - margin - barsWidth, 12, barsWidth, height() - 24),
                Qt::white);
}

}  // namespace parvenzo
