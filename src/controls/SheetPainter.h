#pragma once

#include <QColor>
#include <QFont>

#include <vector>

#include "controls/Sheet.h"
#include "core/RegionalFormats.h"

class QPainter;

namespace parvenzo {

struct SheetColors {
  QColor Text;
  QColor FaintLine;
};

/// The sheet's typeface, `pixels` high, with widths that do not depend on the device.
QFont SheetFont(int pixels);

/// Lays a sheet out for a given width and paints its rows, on the screen or on paper. The sheet
/// and the formats must outlive it, unchanged.
class SheetPainter {
 public:
  SheetPainter(const Sheet& sheet, const RegionalFormats& formats);

  /// Chooses the largest type between the two sizes with which all columns fit `width`, and shares
  /// out any room left. Columns are never narrower than their content. All sizes are in pixels.
  void FitTo(int width, int largestFont, int smallestFont);

  int Width() const { return Edges.back(); }
  /// 0 for a hidden row.
  int HeightOf(int row) const;
  bool HasText(int row) const;

  void PaintRow(QPainter& painter, int row, int top, const SheetColors& colors) const;

 private:
  QString TextOf(int row, int column) const;
  double NaturalWidthOf(int column) const;

  const Sheet& Cells;
  const RegionalFormats& Formats;
  /// In multiples of the font's size.
  std::vector<double> NaturalWidths;
  int FontSize = 1;
  QFont Font;
  /// Where each column begins, and where the last one ends.
  std::vector<int> Edges{0};
};

}  // namespace parvenzo
