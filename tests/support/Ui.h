#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <stdexcept>

#include "controls/Grid.h"
#include "support/Values.h"

// Works real widgets as a user would.
namespace parvenzo {

template <typename Widget = QWidget>
Widget& Find(const QWidget& parent, const QString& name, int index = 0) {
  Widget* found = parent.findChildren<Widget*>(name).value(index);
  if (!found) throw std::runtime_error("No control called " + name.toStdString());
  return *found;
}

/// The texts of all labels or boxes of that name, joined by "|".
QString TextsOf(const QWidget& parent, const QString& name);

/// Each row's cells as they read, joined by "|".
QStringList RowsOf(const Grid& grid);

/// Waits until the keyboard goes to this window.
void Activate(QWidget& window);

/// The name of the control that has the keyboard.
QString FocusName();

/// To the control that has the keyboard. A tab in the text is the Tab key.
void Type(const QString& text);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

void Click(QWidget& widget);
void ClickCell(Grid& grid, int row, int column);
void ClickHeading(Grid& grid, int column);

/// Runs `open`, which must show a modal window, and `use` on that window, which is then closed.
void InModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use);

}  // namespace parvenzo
