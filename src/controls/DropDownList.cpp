/*
 * Shows the choices for a cell as a pop-up table and reports the one that is picked. The
 * constructor splits each item at its line breaks into columns, Open sizes and places the list,
 * and a click, Enter or Tab goes through Choose. Closing deletes the object, so each one serves a
 * single opening.
 */
#include "controls/DropDownList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "controls/Widgets.h"
#include "core/FixedText.h"

namespace parvenzo {
namespace {

constexpr int IndentRole = Qt::UserRole;
constexpr int MostVisibleItems = 12;

/// Indents only when painting, so that typing a name's first letters also finds indented items.
class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + 18,
                 option.fontMetrics.height() + 6);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.prepend(QString(index.data(IndentRole).toInt(), u' '));
  }
};

}  // namespace

DropDownList::DropDownList(const QStringList& items, QWidget* parent) : QTreeWidget(parent) {
  setWindowFlags(Qt::Popup);
  setAttribute(Qt::WA_DeleteOnClose);
  // Otherwise the press that closes the list would be passed on to whatever lies beneath it.
  setAttribute(Qt::WA_NoMouseReplay);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setMouseTracking(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new IndentingDelegate(this));

  for (const QString& text : items) {
    QStringList parts = text.split(u'\n');
    const QString name = TrimSpaces(parts.first());
    // An item "   Rent" is stored as "Rent" with an indent of 3. The place is looked up before
    // `&&` is replaced, since the changed name might not occur in the raw text.
    const qsizetype indent = parts.first().indexOf(name);
    parts.first() = QString(name).replace("&&", "&");
    setColumnCount(qMax<int>(columnCount(), parts.size()));
    (new QTreeWidgetItem(this, parts))->setData(0, IndentRole, indent);
  }
  connect(this, &QTreeWidget::itemClicked, this, &DropDownList::Choose);
  connect(this, &QTreeWidget::itemEntered, this,
          [this](QTreeWidgetItem* item) { setCurrentItem(item, 0); });
}

void DropDownList::Open(const QRect& cell, const QString& current) {
  const int frame = 2 * frameWidth();
  int width = frame + verticalScrollBar()->sizeHint().width();
  // Measures all rows and not just those in view, because the widest may be further down.
  header()->setResizeContentsPrecision(-1);
  for (int column = 0; column < columnCount(); ++column) {
    resizeColumnToContents(column);
    width += sizeHintForColumn(column);
  }
  // Rows have one height, so the first stands for all. Five items give five rows, and thirty give
  // twelve and a scroll bar.
  const int height = frame + sizeHintForRow(0) * qMin(topLevelItemCount(), MostVisibleItems);

  const QRect room = parentWidget()->screen()->availableGeometry();
  QRect area(cell.bottomLeft() + QPoint(0, 1),
             QSize(qMax(width, cell.width()), height).boundedTo(room.size()));
  // Without room below, the list goes above the cell, so that it does not cover it.
  if (area.bottom() > room.bottom()) area.moveBottom(cell.top() - 1);
  if (area.right() > room.right()) area.moveRight(room.right());
  setGeometry(area);

  const QList<QTreeWidgetItem*> matches = findItems(current, Qt::MatchExactly);
  // A current text that matches no item selects the first one.
  setCurrentItem(matches.value(0, topLevelItem(0)));
  show();
  setFocus();
  scrollToItem(currentItem());
}

bool DropDownList::event(QEvent* event) {
  // A scroll area passes over the clicks that reach its frame, and a pop-up gets all outside ones.
  if (event->type() == QEvent::MouseButtonPress &&
      !rect().contains(static_cast<QMouseEvent*>(event)->pos())) {
    close();
    return true;
  }
  return QTreeWidget::event(event);
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  const bool toggle =
      event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Up && IsAltAlone(event->modifiers()));
  if (IsEnterKey(*event) || event->key() == Qt::Key_Tab) {
    Choose(currentItem());
  } else if (event->key() == Qt::Key_Escape || toggle) {
    close();
  } else {
    QTreeWidget::keyPressEvent(event);
  }
  event->accept();
}

void DropDownList::Choose(QTreeWidgetItem* item) {
  // Closing first is fine for `item`: Qt puts off the deletion until control is back in the event
  // loop. Without a current item the list just closes.
  close();
  if (item) emit Chosen(indexOfTopLevelItem(item), item->text(0));
}

}  // namespace parvenzo
