#pragma once

#include <QWidget>

namespace parvenzo {

inline constexpr QColor BrandColor(0x17, 0x50, 0x63);
inline constexpr QColor BrandLightColor(0x2B, 0x8C, 0x8F);
inline constexpr QColor CoinColor(0xF2, 0xB8, 0x4B);

/// Parvenzo's picture: a tile with rising bars. It is drawn, so that it is sharp at any scale.
class Emblem : public QWidget {
 public:
  explicit Emblem(int size);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// Seven bars, one for each week of a projection, standing on the bottom edge of `area`.
void PaintWeekBars(QPainter& painter, const QRectF& area, const QColor& color);

}  // namespace parvenzo
