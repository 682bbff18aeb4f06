/*
 * Works out column widths and type size for a sheet and paints it row by row. The constructor
 * measures the columns once, in multiples of the font's size, so that fitting them to another
 * width takes no new measuring. FitTo turns these into a font and pixel edges, and has to run
 * before anything is painted or a height is asked for. Sheet changes after construction would
 * leave the measured widths out of date.
 */
#include "controls/SheetPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <numeric>

namespace parvenzo {
namespace {

// In multiples of the font's size.
constexpr double WidthUnit = 0.62;
// A row of the default height, 10.59 units, is 18 pixels high with type of 12 pixels.
constexpr double HeightUnit = 0.145;
constexpr double CellPadding = 0.35;

/// A column up to this wide is a spacer, which does not grow with its content.
constexpr double SpacerWidth = 1;

// Large, so that rounding in the font's metrics hardly matters once the widths are divided by it.
constexpr int MeasuringSize = 100;

}  // namespace

QFont SheetFont(int pixels) {
  QFont font(QStringList{"Arial", "Liberation Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setKerning(false);  // It would shift indented labels and make digits unequally wide.
  font.setPixelSize(qMax(pixels, 1));
  return font;
}

SheetPainter::SheetPainter(const Sheet& sheet, const RegionalFormats& formats)
    : Cells(sheet), Formats(formats) {
  for (int column = 1; column <= sheet.MaxCols(); ++column) {
    NaturalWidths.push_back(NaturalWidthOf(column));
  }
}

// The designed width, or more where the content needs it. A hidden column gets 0 but keeps its
// entry, so that the edges can still be looked up by column number.
double SheetPainter::NaturalWidthOf(int column) const {
  if (Cells.ColHidden(column)) return 0;
  const double designed = Cells.ColWidth(column) * WidthUnit;
  if (Cells.ColWidth(column) <= SpacerWidth) return designed;

  const QFontMetricsF metrics(SheetFont(MeasuringSize));
  double widest = 0;
  qint64 lowest = 0;
  qint64 highest = 0;
  for (int row = 1; row <= Cells.MaxRows(); ++row) {
    if (Cells.RowHidden(row)) continue;
    widest = qMax(widest, metrics.horizontalAdvance(Cells.Cell(row, column).Text));
    // Both ends count because a minus sign takes room too. Text cells have the value 0 and change
    // neither.
    lowest = qMin(lowest, Cells.Value(row, column));
    highest = qMax(highest, Cells.Value(row, column));
  }
  // All digits are equally wide, so the extremes are the widest numbers.
  for (const qint64 extreme : {lowest, highest}) {
    widest = qMax(widest, metrics.horizontalAdvance(Formats.FormatAmount(extreme)));
  }
  // Padding is counted twice although painting pads one side, which leaves a gap between
  // neighbours.
  return qMax(designed, widest / MeasuringSize + 2 * CellPadding);
}

// With columns 50 font sizes wide in all and type from 9 to 14 pixels, a width of 800 would allow
// 16. The type stays at 14, but the columns are scaled by 16 and fill the width. A width of 400
// would need 8: type and columns stay at 9, and the sheet is 450 wide. The smallest size must not
// exceed the largest.
void SheetPainter::FitTo(int width, int largestFont, int smallestFont) {
  const double natural = std::accumulate(NaturalWidths.begin(), NaturalWidths.end(), 0.0);
  FontSize = std::clamp(static_cast<int>(width / natural), smallestFont, largestFont);
  Font = SheetFont(FontSize);

  const double scale = qMax<double>(FontSize, width / natural);
  Edges = {0};
  double edge = 0;
  // The running sum is rounded, not each width, so that errors do not add up: three columns of
  // 10.4 pixels end at 10, 21 and 31.
  for (const double column : NaturalWidths) Edges.push_back(qRound((edge += column) * scale));
}

int SheetPainter::HeightOf(int row) const {
  return Cells.RowHidden(row) ? 0 : qRound(Cells.RowHeight(row) * HeightUnit * FontSize);
}

// Goes by the text as shown, so a number counts by its formatted amount. Spaces and borders do not
// count.
bool SheetPainter::HasText(int row) const {
  for (int column = 1; column <= Cells.MaxCols(); ++column) {
    if (!TextOf(row, column).trimmed().isEmpty()) return true;
  }
  return false;
}

QString SheetPainter::TextOf(int row, int column) const {
  const SheetCell& cell = Cells.Cell(row, column);
  return cell.Type == CellType::Number ? Formats.FormatAmount(Cells.Value(row, column)) : cell.Text;
}

void SheetPainter::PaintRow(QPainter& painter, int row, int top, const SheetColors& colors) const {
  if (Cells.RowHidden(row)) return;
  const int padding = static_cast<int>(CellPadding * FontSize);
  // Grows with the type, so that lines do not become hairlines on a printer: 1 pixel up to a size
  // of 35, 2 from 36.
  const int thickness = qMax(FontSize / 18, 1);
  painter.setLayoutDirection(Qt::LeftToRight);  // A right-to-left name keeps its indent.
  painter.setFont(Font);
  painter.setPen(colors.Text);

  for (int column = 1; column <= Cells.MaxCols(); ++column) {
    if (Cells.ColHidden(column)) continue;
    const SheetCell& cell = Cells.Cell(row, column);
    const QRect area(Edges[column - 1], top, Edges[column] - Edges[column - 1], HeightOf(row));

    // Only the side that the text starts from is padded; the other has room to spare.
    const bool right = cell.Type == CellType::Number || cell.RightAligned;
    painter.drawText(area.adjusted(right ? 0 : padding, 0, right ? -padding : 0, 0),
                     Qt::AlignVCenter | Qt::TextSingleLine | Qt::AlignAbsolute |
                         (right ? Qt::AlignRight : Qt::AlignLeft),
                     TextOf(row, column));

    const auto drawLine = [&](Border border, int y) {
      if (border == Border::None) return;
      painter.fillRect(area.left(), y, area.width(), thickness,
                       border == Border::Solid ? colors.Text : colors.FaintLine);
    };
    drawLine(cell.Top, top);
    // Lies inside the row, so the row below does not paint over it.
    drawLine(cell.Bottom, top + area.height() - thickness);
  }
}

}  // namespace parvenzo
