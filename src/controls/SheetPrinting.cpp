/*
 * Prints a sheet page by page, with a header, the heading rows and a footer on each. Print fits
 * the columns to the page and walks the rows, and BeginPage sets up a page and leaves in Top and
 * Bottom the room for them. PrintRow moves Top down as it goes. Header and footer lines are laid
 * out again for each page, since their codes are parsed with the page number.
 */
#include "controls/SheetPrinting.h"

#include <QFontMetrics>
#include <QMap>
#include <QPainter>

#include "controls/PrintCodes.h"
#include "controls/SheetPainter.h"

namespace parvenzo {
namespace {

constexpr double PointsPerInch = 72;
constexpr double BodyPoints = 9;
/// Between the rows and the header or the footer.
constexpr double GapPoints = 6;

/// One line of a header or footer. Its type shrinks where the page is too narrow for it.
class MarginLine {
 public:
  // The scale has to be final before the line is measured for its height, because FontOf depends
  // on it.
  MarginLine(PrintLine runs, int width, double pixelsPerPoint)
      : Runs(std::move(runs)), Width(width), Scale(pixelsPerPoint) {
    const int left = WidthAt(Qt::AlignLeft);
    const int centre = WidthAt(Qt::AlignHCenter);
    const int right = WidthAt(Qt::AlignRight);
    // A centred text stays in the middle, so the wider side counts twice. With 300 on the left,
    // 200 in the centre and 100 on the right, 816 pixels are needed, and a width of 612 shrinks
    // the type to three quarters. The extra 2 percent allow for widths that do not shrink evenly.
    const double needed = 1.02 * (centre > 0 ? centre + 2 * qMax(left, right) : left + right);
    if (needed > width) Scale *= width / needed;

    for (const PrintRun& run : Runs) {
      const QFontMetrics metrics(FontOf(run));
      // The tallest ascent serves the whole line, so that runs of different sizes stand on one
      // baseline.
      Ascent = qMax(Ascent, metrics.ascent());
      LineHeight = qMax(LineHeight, metrics.height() * 9 / 8);
    }
  }

  int Height() const { return LineHeight; }

  void Paint(QPainter& painter, int top) const {
    // Where the next run of each place begins. Runs that share a place follow one another in their
    // order.
    QMap<Qt::AlignmentFlag, int> next{
        {Qt::AlignLeft, 0},
        {Qt::AlignHCenter, (Width - WidthAt(Qt::AlignHCenter)) / 2},
        {Qt::AlignRight, Width - WidthAt(Qt::AlignRight)},
    };
    painter.setPen(Qt::black);
    for (const PrintRun& run : Runs) {
      painter.setFont(FontOf(run));
      painter.drawText(next[run.Place], top + Ascent, run.Text);
      next[run.Place] += WidthOf(run);
    }
  }

 private:
  QFont FontOf(const PrintRun& run) const {
    QFont font = SheetFont(static_cast<int>(run.Points * Scale));
    // The sheet's own typefaces stay behind the run's as a fallback.
    if (!run.FontName.isEmpty()) font.setFamilies(QStringList{run.FontName} + font.families());
    font.setBold(run.Bold);
    return font;
  }

  int WidthOf(const PrintRun& run) const {
    return QFontMetrics(FontOf(run)).horizontalAdvance(run.Text);
  }

  int WidthAt(Qt::AlignmentFlag place) const {
    int width = 0;
    for (const PrintRun& run : Runs) width += run.Place == place ? WidthOf(run) : 0;
    return width;
  }

  PrintLine Runs;
  int Width;
  double Scale;
  int Ascent = 0;
  int LineHeight = 0;
};

class Pagination {
 public:
  Pagination(const Sheet& sheet, const RegionalFormats& formats, const PageSetup& setup,
             QPagedPaintDevice& device)
      : Cells(sheet),
        Setup(setup),
        Device(device),
        PixelsPerPoint(device.logicalDpiY() / PointsPerInch),
        Rows(sheet, formats) {}

  bool Print() {
    if (!Painter.begin(&Device)) return false;
    // The factor comes to pixels per twip: at 600 dots an inch, 720 twips are 300 pixels.
    const QMargins margins = Setup.PrintMargins * (PixelsPerPoint * PointsPerInch / TwipsPerInch);
    Area = QSize(Device.width(), Device.height()).shrunkBy(margins);
    Painter.translate(margins.left(), margins.top());
    // The lower limit of 1 lets the type shrink as far as the columns need, so that one page is
    // wide enough.
    Rows.FitTo(Area.width(), qRound(BodyPoints * PixelsPerPoint), 1);

    BeginPage();
    // BeginPage has printed the heading rows already. A row that does not fit even on a fresh page
    // is printed there all the same, so the loop always moves on.
    for (int row = Cells.HeadingRow() + 1; row <= Cells.MaxRows(); ++row) {
      // A rule stays under its total, and blank rows earn no page of their own.
      if (!Cells.RowHidden(row) && Top + Rows.HeightOf(row) > Bottom && Rows.HasText(row)) {
        if (!Device.newPage()) return false;
        BeginPage();
      }
      PrintRow(row);
    }
    return Painter.end();
  }

 private:
  QList<MarginLine> LinesOf(const QString& codes) const {
    QList<MarginLine> lines;
    for (const PrintLine& runs : ParsePrintCodes(codes, Page)) {
      lines.emplaceBack(runs, Area.width(), PixelsPerPoint);
    }
    return lines;
  }

  void BeginPage() {
    // Comes before the header and footer are parsed, so the first page is number 1.
    ++Page;
    const int gap = qRound(GapPoints * PixelsPerPoint);
    Top = 0;
    for (const MarginLine& line : LinesOf(Setup.PrintHeader)) {
      line.Paint(Painter, Top);
      Top += line.Height();
    }
    Top += gap;
    for (int row = 1; row <= Cells.HeadingRow(); ++row) PrintRow(row);

    const QList<MarginLine> footer = LinesOf(Setup.PrintFooter);
    Bottom = Area.height();
    // From the last line up, so that Bottom ends above the first. In an area 1000 high, two lines
    // of 20 are painted at 980 and 960, and a gap of 10 leaves 950 for the rows.
    for (auto line = footer.rbegin(); line != footer.rend(); ++line) {
      Bottom -= line->Height();
      line->Paint(Painter, Bottom);
    }
    Bottom -= gap;
  }

  void PrintRow(int row) {
    Rows.PaintRow(Painter, row, Top, {Qt::black, Qt::darkGray});
    Top += Rows.HeightOf(row);
  }

  const Sheet& Cells;
  const PageSetup& Setup;
  QPagedPaintDevice& Device;
  // At 600 dots an inch this is 8.33, and the body's 9 points are 75 pixels.
  const double PixelsPerPoint;
  SheetPainter Rows;
  QPainter Painter;
  QSize Area;
  int Page = 0;
  /// The room that is left for rows on this page.
  int Top = 0;
  int Bottom = 0;
};

}  // namespace

Status PrintSheet(const Sheet& sheet, const RegionalFormats& formats, const PageSetup& setup,
                  QPagedPaintDevice& device) {
  // A failure to begin, to start a further page or to finish gives the same message. Pages sent
  // before it are not taken back.
  if (Pagination(sheet, formats, setup, device).Print()) return {};
  return Failure{"The printer did not accept the pages."};
}

}  // namespace parvenzo
