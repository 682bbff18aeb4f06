/*
 * Watches the mouse events of the whole application and swallows a press that follows another
 * quickly and nearly in place, but on a different widget. IsStrayPress decides at the press, and
 * Dropping carries the decision to the double-click and release that belong to it, so no widget
 * gets a release without its press.
 */
#include "controls/DoubleClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace parvenzo {

DoubleClickGuard::DoubleClickGuard() {
  qApp->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
  // A window sees each click once, before any of its widgets does.
  if (!watched->isWindowType()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return Dropping = IsStrayPress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return Dropping;
    case QEvent::MouseButtonRelease:
      return std::exchange(Dropping, false);
    default:
      return false;
  }
}

bool DoubleClickGuard::IsStrayPress(const QMouseEvent& press) {
  const QPoint place = press.globalPosition().toPoint();
  const Press current{QApplication::widgetAt(place), place, press.timestamp()};
  const QStyleHints& hints = *QGuiApplication::styleHints();
  const bool stray =
      Previous && Previous->Target != current.Target &&
      current.Time - Previous->Time < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
      (place - Previous->Place).manhattanLength() <= hints.mouseDoubleClickDistance();
  // A dropped press is forgotten, so the one after it is taken whatever its timing.
  Previous = stray ? std::nullopt : std::optional(current);
  return stray;
}

}  // namespace parvenzo
