/*
 * Draws the cells of a grid and makes the line edits that open over them. The base class paints
 * the text after initStyleOption has adjusted it for the row's tone and the column's greying;
 * paint adds the background before that, and the arrow and cursor frame after it. Painted text and
 * editor both take their place from TextArea, so they line up and stay clear of the arrow.
 */
#include "controls/GridDelegate.h"

#include <QPainter>

#include "controls/Widgets.h"

namespace parvenzo {

GridDelegate::GridDelegate(QAbstractItemView& view, const GridModel& model)
    : QStyledItemDelegate(&view), View(view), Model(model) {}

QRect GridDelegate::ArrowArea(const QRect& cell) {
  // The area is a square at the right end: a cell 100 wide and 20 high gives one that starts at 80
  // and is 20 wide.
  return cell.adjusted(cell.width() - cell.height(), 0, 0, 0);
}

QRect GridDelegate::TextArea(const QRect& cell, int column) const {
  // The room is kept free in every row of a list column, though only the current row shows the
  // arrow, so text does not shift as the cursor moves.
  const bool hasList = !Model.Column(column).ComboItems.isEmpty();
  return cell.adjusted(2, 0, hasList ? -ArrowArea(cell).width() : -2, 0);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Without this the style would add its own focus and hover marks to those that paint draws.
  option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  const RowTone tone = Model.Tone(index.row());
  if (tone == RowTone::Invisible) option->text.clear();
  if (tone == RowTone::Greyed || Model.Column(index.column()).Greyed) {
    const QPalette& colors = option->palette;
    option->palette.setColor(
        QPalette::Text, Mix(colors.color(QPalette::Base), colors.color(QPalette::Text), 0.48F));
  }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  const GridColumn& column = Model.Column(index.column());
  const bool currentRow = index.row() == View.currentIndex().row();
  const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);

  // Only a tint marks the current row, so that greyed text still reads as greyed there.
  const QColor back = option.palette.color(column.Shaded ? QPalette::Button : QPalette::Base);
  painter->fillRect(option.rect, currentRow ? Mix(back, highlight, 0.14F) : back);

  QStyleOptionViewItem content = option;
  content.rect = TextArea(option.rect, index.column());
  // The fill above covers the whole cell and has to come first, since the text is drawn over it.
  QStyledItemDelegate::paint(painter, content, index);

  if (currentRow && !column.ComboItems.isEmpty()) {
    QStyleOption arrow = option;
    arrow.rect = ArrowArea(option.rect).marginsRemoved({6, 6, 6, 6});
    View.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, &View);
  }
  // Asking for the window's focus widget keeps the frame while an editor inside the view has the
  // focus, or while the window is inactive.
  if (index == View.currentIndex() && View.isAncestorOf(View.window()->focusWidget())) {
    painter->save();
    painter->setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is 2 wide and centred on the line, so an inset of 1 keeps the frame inside the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setAlignment(Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt()));
  if (const int length = Model.Column(index.column()).MaxLength) editor->setMaxLength(length);
  editor->setText(index.data(Qt::EditRole).toString());
  // Emitted last, so that receivers find the editor already limited and filled.
  emit EditorCreated(editor);
  return editor;
}

void GridDelegate::setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const {
  // The editor got its text when it was made. Nothing may replace what has been typed since.
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  // The 2 pixels above and below leave the cursor frame visible around the editor.
  editor->setGeometry(TextArea(option.rect, index.column()).adjusted(0, 2, 0, -2));
}

}  // namespace parvenzo
