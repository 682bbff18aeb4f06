/*
 * Shows a sheet in a scrolling view whose heading rows stay at the top. ShowSheet keeps a pointer
 * to the sheet and measures it, and Arrange derives the type size, the row edges and the scroll
 * ranges from the size of the viewport. Painting reads those edges and the scroll bars, so Arrange
 * has to run after each change of size or sheet.
 */
#include "controls/SheetView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

constexpr int RightMargin = 14;
constexpr int SmallestFont = 9;

}  // namespace

SheetView::SheetView() {
  setFrameShape(NoFrame);
  viewport()->setBackgroundRole(QPalette::Button);
  // A bar that came and went would change the width, and with it the type and the height.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SheetView::ShowSheet(const Sheet& sheet, const RegionalFormats& formats) {
  Shown = &sheet;
  Painter.emplace(sheet, formats);
  Arrange();
  viewport()->update();
}

void SheetView::Arrange() {
  // The view can be resized before it has a sheet.
  if (!Painter) return;
  const QSize room = viewport()->size() - QSize(RightMargin, 0);
  // Never below the smallest size, as FitTo needs its limits in order.
  const int largestFont = qMax(fontInfo().pixelSize() + 1, SmallestFont);
  Painter->FitTo(room.width(), largestFont, SmallestFont);

  // Row r lies between entries r - 1 and r. The entry at the heading row is thus the height of all
  // headings, or 0 without any.
  RowEdges = {0};
  for (int row = 1; row <= Shown->MaxRows(); ++row) {
    RowEdges.push_back(RowEdges.back() + Painter->HeightOf(row));
  }
  verticalScrollBar()->setRange(0, qMax(RowEdges.back() - room.height(), 0));
  // A page is the room below the headings, so that paging does not skip the rows they cover.
  verticalScrollBar()->setPageStep(room.height() - RowEdges[Shown->HeadingRow()]);
  verticalScrollBar()->setSingleStep(largestFont * 3 / 2);
  // Stays at 0 unless the columns are too wide even in the smallest type.
  horizontalScrollBar()->setRange(0, qMax(Painter->Width() - room.width(), 0));
  horizontalScrollBar()->setPageStep(room.width());
  horizontalScrollBar()->setSingleStep(largestFont * 2);
}

void SheetView::paintEvent(QPaintEvent* /*event*/) {
  if (!Painter) return;
  const QColor text = palette().color(QPalette::ButtonText);
  const SheetColors colors{text, Mix(palette().color(QPalette::Button), text, 0.35F)};
  QPainter painter(viewport());
  // Sideways the headings move along with their columns. The vertical scroll is applied to the
  // other rows alone.
  painter.translate(-horizontalScrollBar()->value(), 0);

  const int headings = Shown->HeadingRow();
  for (int row = 1; row <= headings; ++row) {
    Painter->PaintRow(painter, row, RowEdges[row - 1], colors);
  }

  const int scrolled = verticalScrollBar()->value();
  // Keeps a row that is partly scrolled away from painting over the headings.
  painter.setClipRect(0, RowEdges[headings], Painter->Width(), viewport()->height());
  for (int row = headings + 1; row <= Shown->MaxRows(); ++row) {
    const int top = RowEdges[row - 1] - scrolled;
    if (top >= viewport()->height()) break;
    // With headings 40 high and 100 scrolled, a row from 120 to 140 would end at 40, just behind
    // them, and is left out.
    if (RowEdges[row] - scrolled > RowEdges[headings]) Painter->PaintRow(painter, row, top, colors);
  }
}

void SheetView::resizeEvent(QResizeEvent* /*event*/) {
  Arrange();
}

void SheetView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) {
    verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
  } else if (event->key() == Qt::Key_End) {
    verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

}  // namespace parvenzo
