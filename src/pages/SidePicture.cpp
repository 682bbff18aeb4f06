/*
 * Paints a rounded card with bars and a coin, placed from the widget's centre so that the group
 * stays in the middle at any height.
 */
#include "pages/SidePicture.h"

#include <QPainter>

#include "controls/Emblem.h"
#include "controls/Widgets.h"

namespace parvenzo {

SidePicture::SidePicture(bool ukEdition) : CoinFace(ukEdition ? "£" : "$") {
  setFixedWidth(220);
  setAccessibleName(CoinFace);
}

void SidePicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Mix(palette().color(QPalette::Base), BrandLightColor, 0.16F));
  painter.drawRoundedRect(rect(), 8, 8);

  const QPointF middle = QRectF(rect()).center();
  PaintWeekBars(painter, QRectF(middle + QPointF(-84, -30), QSizeF(168, 160)), BrandLightColor);

  // The coin ends 26 pixels above the centre and the bars' area begins 30 above it, so they
  // overlap by 4, with the coin painted last.
  const QRectF coin(middle + QPointF(-76, -130), QSizeF(104, 104));
  painter.setBrush(CoinColor);
  painter.drawEllipse(coin);
  // The brush is unchanged, so only the darker ring stands out.
  painter.setPen(QPen(CoinColor.darker(125), 3));
  painter.drawEllipse(coin.adjusted(9, 9, -9, -9));

  QFont face = font();
  face.setPixelSize(52);
  face.setBold(true);
  painter.setFont(face);
  painter.setPen(BrandColor);
  painter.drawText(coin, Qt::AlignCenter, CoinFace);
}

}  // namespace parvenzo
