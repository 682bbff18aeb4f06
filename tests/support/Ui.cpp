/*
 * Sends mouse and key events to real widgets and reads back what they show. Keys go to whatever
 * Keyboard finds at that moment, so a window has to be made active first. InModal lets a test work
 * a dialog whose opening call does not return until it closes.
 */
#include "support/Ui.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace parvenzo {
namespace {

QWidget* Keyboard() {
  // An open popup, such as a drop-down list, takes the keys although the focus widget stays the
  // one beneath it.
  QWidget* popup = QApplication::activePopupWidget();
  QWidget* target = popup ? popup : QApplication::focusWidget();
  if (!target) throw std::runtime_error("Nothing has the keyboard");
  return target;
}

}  // namespace

QString TextsOf(const QWidget& parent, const QString& name) {
  QStringList texts;
  for (const QWidget* control : parent.findChildren<QWidget*>(name)) {
    texts << control->property("text").toString();
  }
  return texts.join(u'|');
}

QStringList RowsOf(const Grid& grid) {
  QStringList rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
      const QModelIndex cell = grid.model()->index(row, column);
      // A ticked cell reads "x" in place of its text; an unticked one reads as its text.
      cells << (cell.data(Qt::CheckStateRole) == Qt::Checked ? "x" : cell.data().toString());
    }
    rows << cells.join(u'|');
  }
  return rows;
}

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

QString FocusName() {
  return Keyboard()->objectName();
}

void Type(const QString& text) {
  for (const QChar character : text) {
    if (character == u'\t') {
      Press(Qt::Key_Tab);
    } else {
      // The target is looked up again for each character, as the one before may have moved the
      // focus.
      QTest::keyClick(Keyboard(), character.toLatin1());
    }
  }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Keyboard(), key, modifiers);
}

void Click(QWidget& widget) {
  QTest::mouseClick(&widget, Qt::LeftButton);
}

void ClickCell(Grid& grid, int row, int column) {
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid.
  const QRect cell = grid.visualRect(grid.model()->index(row, column));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

void ClickHeading(Grid& grid, int column) {
  const QHeaderView& heading = *grid.horizontalHeader();
  // A section that starts at 100 and is 60 wide is clicked at 130. The position allows for
  // scrolling.
  const int middle = heading.sectionViewportPosition(column) + heading.sectionSize(column) / 2;
  QTest::mouseClick(heading.viewport(), Qt::LeftButton, {}, {middle, heading.height() / 2});
}

void InModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use) {
  const QPointer<QWidget> owner = QApplication::activeWindow();
  // A modal window that is already open must not be taken for the new one, which also lets calls
  // be nested.
  const QWidget* const below = QApplication::activeModalWidget();
  bool used = false;
  QTimer watch;
  watch.callOnTimeout([&] {
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || modal == below) return;
    // Stopped before `use` runs, because `use` may process events and the timer would then start
    // it a second time.
    watch.stop();
    used = true;
    Activate(*modal);
    // An exception must not pass through Qt's event loop, so it is turned into a test failure
    // here.
    EXPECT_NO_THROW(use(*modal));
    // `use` may have closed or deleted the window already; the QPointer is null if it was deleted.
    if (modal && modal->isVisible()) modal->close();
  });
  // Started before `open`, which may block: the timer then fires inside the dialog's own event
  // loop. If `open` returns at once, the wait below runs the timer.
  watch.start(1);
  open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return used; })) << "No modal window opened";
  if (owner && owner->isVisible()) Activate(*owner);
}

}  // namespace parvenzo
