/*
 * Runs a table whose cursor stays on changeable columns and whose cells are edited in place. Keys
 * reach the open editor through an event filter, which either leaves them to it or ends the edit
 * and hands them to the grid. Typed text, pasted text and list choices are all written through the
 * model's `setData`. Editor is set while a cell is being edited and FocusWithin while the focus is
 * on the grid or inside it; most handlers depend on one of the two.
 */
#include "controls/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "controls/DropDownList.h"
#include "controls/GridDelegate.h"
#include "controls/Widgets.h"

namespace parvenzo {
namespace {

bool IsTabKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

/// Whether a key that is pressed in a cell's editor is meant for the grid around it.
bool LeavesEditor(const QKeyEvent& key, const QLineEdit& editor) {
  // The keypad modifier is disregarded, so that the keypad's arrows count as plain ones.
  const bool plain = !editor.hasSelectedText() && !(key.modifiers() & ~Qt::KeypadModifier);
  switch (key.key()) {
    case Qt::Key_Left:
      return plain && editor.cursorPosition() == 0;
    case Qt::Key_Right:
      return plain && editor.cursorPosition() == editor.text().size();
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4:
      return true;
    default:
      return IsTabKey(key);
  }
}

/// Sets every caption off from its edges just as far as the texts below it.
class Heading : public QHeaderView {
 public:
  Heading() : QHeaderView(Qt::Horizontal) { setSectionsClickable(true); }

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int column) const override {
    QHeaderView::initStyleOptionForIndex(option, column);
    option->text = u' ' + option->text.trimmed() + u' ';
  }
};

/// A text as wide as anything that a column of this kind has to show.
QString WidestContent(CellKind kind) {
  switch (kind) {
    case CellKind::Number:
      return "-2,000,000,000";
    case CellKind::Date:
      return "00/00/0000";
    case CellKind::Choice:
      return QString(16, u'0');
    default:
      return "00";
  }
}

}  // namespace

Grid::Grid(const RegionalFormats& formats, const QList<GridColumn>& columns)
    : Model(*new GridModel(formats, columns, this)) {
  for (int column = 0; column < columns.size(); ++column) {
    if (!columns[column].ReadOnly) ChangeableColumns << column;
  }
  auto* delegate = new GridDelegate(*this, Model);
  setHorizontalHeader(new Heading);
  setModel(&Model);
  setItemDelegate(delegate);
  setSelectionMode(NoSelection);
  // The mouse triggers are left out because the mouse handlers below start edits themselves. Tab
  // is likewise handled in `event`.
  setEditTriggers(EditKeyPressed | AnyKeyPressed);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setFrameStyle(Box | Plain);
  setLineWidth(2);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
  horizontalHeader()->setFixedHeight(verticalHeader()->defaultSectionSize());
  SizeColumns();

  connect(&Model, &GridModel::Edited, this, &Grid::AfterEdit);
  connect(&Model, &GridModel::Refused, this, &Grid::Refused);
  connect(delegate, &GridDelegate::EditorCreated, this, [this](QLineEdit* editor) {
    Editor = editor;
    editor->installEventFilter(this);
  });
  // The table would move the cursor to the top of a column whose heading is pressed.
  disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
  disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    EndEdit();
    emit HeaderClick(column);
  });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*before*/, QWidget* now) { FollowFocus(now); });
}

Grid::~Grid() {
  // The base classes give up the focus when this part of the object is already gone.
  qApp->disconnect(this);
}

void Grid::SizeColumns() {
  QHeaderView& header = *horizontalHeader();
  header.setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < Model.columnCount(); ++column) {
    const GridColumn& definition = Model.Column(column);
    const int content = fontMetrics().horizontalAdvance(WidestContent(definition.Kind)) + 14;
    // The widest of the set width, the typical content and the heading wins. Text columns then
    // stretch over the room that is left.
    header.resizeSection(
        column, std::max({definition.Width, content, header.sectionSizeHint(column) + 14}));
    if (definition.Kind == CellKind::Text)
      header.setSectionResizeMode(column, QHeaderView::Stretch);
  }
}

Money Grid::CellAmount(int row, int column) const {
  // `value()` throws when ToMoney gives nothing, so this may be asked only of cells whose amount
  // fits Money.
  return ToMoney(CellValue(row, column).Rounded()).value();
}

void Grid::SetCellText(int row, int column, const QString& text) {
  Model.SetCell(row, column, {.Text = text});
}

void Grid::SetCellValue(int row, int column, qint64 value) {
  Model.SetCell(row, column, {.Value = Decimal::FromWhole(value)});
}

void Grid::SetCellDate(int row, int column, QDate date) {
  Model.SetCell(row, column, {.Date = date});
}

void Grid::SetCellChecked(int row, int column, bool checked) {
  Model.SetCell(row, column, {.Checked = checked});
}

void Grid::ApplyCursor(int row) {
  if (RowCount() == 0) return;
  // A negative row and one past the end both lead to the last row. Starting from column 0,
  // Changeable finds the first changeable column.
  setCurrentIndex(Changeable(Model.index(row < 0 ? LastRow() : qMin(row, LastRow()), 0)));
}

bool Grid::BeginEdit() {
  scrollTo(currentIndex());
  // The delegate's signal sets Editor during the call, so a cell that gets no line editor counts
  // as not begun.
  return edit(currentIndex(), AllEditTriggers, nullptr) && Editor;
}

// Gives true when there is nothing to end and false when the model does not take the text. The
// text is read first because closing clears Editor; and since it is cleared before the focus
// moves, the EndEdit that FollowFocus may then call does nothing.
bool Grid::EndEdit() {
  if (!Editor) return true;
  const QString text = Editor->text();
  closeEditor(Editor, QAbstractItemDelegate::NoHint);
  return Model.setData(currentIndex(), text);
}

void Grid::DropDown() {
  // A persistent index keeps to its cell if rows are inserted or removed while the list is open.
  const QPersistentModelIndex cell = currentIndex();
  if (!cell.isValid() || Model.Column(cell.column()).ComboItems.isEmpty()) return;
  EndEdit();

  auto* list = new DropDownList(Model.Column(cell.column()).ComboItems, this);
  connect(list, &DropDownList::Chosen, this, [this, cell](int index, const QString& text) {
    Model.setData(cell, text);
    emit ComboSelect(cell.column(), index);
  });
  const QRect area = visualRect(cell);
  list->Open({viewport()->mapToGlobal(area.topLeft()), area.size()},
             CellText(cell.row(), cell.column()));
}

bool Grid::event(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    // Only the frame is painted here. The cells are painted on the viewport, whose paint events do
    // not come this way.
    PaintFrame();
    return true;
  }
  if (event->type() == QEvent::KeyPress && IsTabKey(*static_cast<QKeyEvent*>(event))) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    // Ctrl+Tab leaves the grid at once; plain Tab does so only when StepCursor has no further cell
    // in that direction.
    if ((key.modifiers() & Qt::ControlModifier) || !StepCursor(forward)) {
      focusNextPrevChild(forward);
    }
    return true;
  }
  return QTableView::event(event);
}

void Grid::PaintFrame() {
  QPainter painter(this);
  if (FocusWithin) {
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
  } else {
    // The frame is two pixels wide, so leaving out the outer one draws a thinner line than the one
    // that shows the focus.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Mid));
  }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor && event->type() == QEvent::KeyPress) {
    return HandleEditorKey(*static_cast<QKeyEvent*>(event));
  }
  return QTableView::eventFilter(watched, event);
}

void Grid::RevealCursor(const QKeyEvent& key) {
  // The range covers Shift, Control, Meta and Alt. Pressing one of them alone must not scroll the
  // table.
  const bool modifierAlone = key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_Alt;
  if (!modifierAlone) scrollTo(currentIndex());
}

// Escape closes the editor without writing its text. Enter reports EditExit only if the model took
// the text. A key meant for the grid is passed on after the edit has ended, since keyPressEvent
// ignores keys while there is an editor. Stray shortcuts are swallowed, and anything else is left
// to the editor.
bool Grid::HandleEditorKey(QKeyEvent& key) {
  RevealCursor(key);
  if (key.key() == Qt::Key_Escape) {
    closeEditor(Editor, QAbstractItemDelegate::NoHint);
  } else if (IsEnterKey(key)) {
    if (EndEdit()) emit EditExit();
  } else if (LeavesEditor(key, *Editor)) {
    EndEdit();
    event(&key);
  } else if (!IsStrayShortcut(key)) {
    return false;
  }
  key.accept();
  return true;
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (Editor || !currentIndex().isValid() || IsStrayShortcut(*event)) {
    event->ignore();
    return;
  }
  RevealCursor(*event);
  // Listeners hear of the key before the grid acts on it and may move the cursor, so the code
  // below asks for the current cell afresh.
  emit KeyDown(event->key(), event->modifiers());
  if (const QChar typed = TypedCharacter(*event); !typed.isNull()) emit KeyPress(typed);

  const bool opensList = event->key() == Qt::Key_F4 ||
                         (event->key() == Qt::Key_Down && IsAltAlone(event->modifiers()));
  if (opensList && !Model.Column(CursorColumn()).ComboItems.isEmpty()) {
    DropDown();
  } else if (event->key() == Qt::Key_Delete && (currentIndex().flags() & Qt::ItemIsEditable)) {
    // Clearing a cell goes through `setData` with an empty text, just as if the user had emptied
    // it in the editor.
    Model.setData(currentIndex(), QString());
  } else if (event->matches(QKeySequence::Paste) && BeginEdit()) {
    Editor->paste();
  } else {
    QTableView::keyPressEvent(event);
  }
}

void Grid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->pos());
  EndEdit();
  if (!cell.isValid()) return;
  // Scrolling a half-visible row into view would put another under a double click's second half.
  setAutoScroll(false);
  setCurrentIndex(Changeable(cell));
  setAutoScroll(true);
  // If the cursor had to go to a neighbouring column, the click was on a cell that cannot be
  // changed, and moving the cursor is all it does.
  if (event->button() != Qt::LeftButton || cell != currentIndex()) return;

  const CellKind kind = Model.Column(cell.column()).Kind;
  if (kind == CellKind::CheckBox) {
    SetCellChecked(cell.row(), cell.column(), !CellChecked(cell.row(), cell.column()));
    emit CheckChanged(cell.row());
  } else if (kind == CellKind::Choice ||
             GridDelegate::ArrowArea(visualRect(cell)).contains(event->pos())) {
    DropDown();
  }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  // Where no edit can begin, the second click counts as a press of its own, so quick clicks are
  // not lost.
  if (indexAt(event->pos()) != currentIndex() || !BeginEdit()) mousePressEvent(event);
}

void Grid::inputMethodEvent(QInputMethodEvent* event) {
  // A letter that is composed of several keys starts an edit like any other.
  const bool text = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
  // The event that started the edit is sent on to the new editor, or its text would be lost.
  if (text && !Editor && BeginEdit()) QCoreApplication::sendEvent(Editor, event);
}

void Grid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // FocusWithin is still set when the focus returns from the grid's own editor, so that return is
  // not announced. Nor is focus that a click brings.
  if (!FocusWithin && event->reason() != Qt::MouseFocusReason) emit GotFocus();
  // A click on a scroll bar or on the frame brings the focus here, but ends no edit.
  if (Editor) Editor->setFocus();
}

void Grid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // Only the first showing is announced, and through the event queue, so that listeners run after
  // the show event is done.
  if (std::exchange(Announced, true)) return;
  QMetaObject::invokeMethod(this, &Grid::GridReady, Qt::QueuedConnection);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveLeft && action != MoveRight) {
    return Changeable(QTableView::moveCursor(action, modifiers));
  }
  // Left and right step through the changeable columns alone. With columns 1, 3 and 4, right leads
  // from 3 to 4 and then stays there.
  const qsizetype place = ChangeableColumns.indexOf(CursorColumn()) + (action == MoveLeft ? -1 : 1);
  return currentIndex().siblingAtColumn(ChangeableColumns.value(place, CursorColumn()));
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  executeDelayedItemsLayout();  // A row that has just been added cannot be scrolled to before this.
  QTableView::currentChanged(current, previous);
  viewport()->update();
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  Editor = nullptr;
  QTableView::closeEditor(editor, hint);
}

void Grid::FollowFocus(QWidget* focused) {
  // A look at another window, or at a drop-down list, interrupts no edit.
  if (!focused || focused->window() != window()) return;
  const bool within = isAncestorOf(focused);
  // Focus that moves between the grid and its own editor does not cross the border, so it neither
  // repaints nor ends the edit.
  if (std::exchange(FocusWithin, within) == within) return;

  update();
  viewport()->update();
  if (!within) EndEdit();
}

bool Grid::StepCursor(bool forward) {
  const qsizetype perRow = ChangeableColumns.size();
  // Changeable cells are numbered row by row. With columns 1, 3 and 4, row 2 column 4 is 2 * 3 + 2
  // = 8, so a step forward gives 9, which is row 3 column 1. Without changeable columns the range
  // check fails before anything is divided by zero.
  const qsizetype place =
      ActiveRow() * perRow + ChangeableColumns.indexOf(CursorColumn()) + (forward ? 1 : -1);
  if (!currentIndex().isValid() || place < 0 || place >= RowCount() * perRow) return false;
  setCurrentIndex(Model.index(place / perRow, ChangeableColumns[place % perRow]));
  return true;
}

QModelIndex Grid::Changeable(const QModelIndex& index) const {
  if (!index.isValid() || ChangeableColumns.isEmpty()) return {};
  // The nearest changeable column wins, and the left one in a tie: with columns 1 and 3, a click
  // on column 2 goes to 1.
  return index.siblingAtColumn(std::ranges::min(
      ChangeableColumns, {}, [&index](int column) { return qAbs(column - index.column()); }));
}

}  // namespace parvenzo
