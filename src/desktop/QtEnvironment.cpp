/*
 * Answers questions about the desktop through Qt's application-wide objects, so the application
 * must exist first.
 */
#include "desktop/QtEnvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace parvenzo {

std::optional<DisplayDepth> QtEnvironment::Display() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return DisplayDepth{.BitsPerPixel = screen->depth()};
}

bool QtEnvironment::IsAppThemed() const {
  // Qt's "windows" style is the classic look without a theme.
  return QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0;
}

void QtEnvironment::Yield() {
  // Repaints and timers run, but clicks and keys wait, so the user cannot start something new in
  // the middle of the work.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtEnvironment::BeginWait() {
  // Qt stacks override cursors, so each call needs its own `EndWait`.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtEnvironment::EndWait() {
  QGuiApplication::restoreOverrideCursor();
}

bool QtEnvironment::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace parvenzo
