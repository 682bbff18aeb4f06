/*
 * Gives pages their shared navigation, Enter key handling and ending.
 */
#include "pages/Page.h"

#include <QKeyEvent>

#include "controls/Widgets.h"
#include "core/Run.h"

namespace parvenzo {

Page::Page(State& state, const QString& key, const QString& title) : App(state) {
  setObjectName(key);
  setWindowTitle(title);
}

void Page::UserDocument_Terminate() {
  SaveAndShutDown(App);
}

void Page::GoToPage(const QString& key) {
  // Set before navigating, so that the mark is in place when this page terminates.
  App.InternalNavigation = true;
  App.Tallymoor.NavigateTo(App.Tallymoor.PageAddress(key));
}

void Page::GoToInformationPage() {
  App.Desk.Messages.Beep();
  App.Tallymoor.NavigateTo(App.Tallymoor.PageAddress(PageKey::Info1));
}

bool Page::CheckStartedFromHost() {
  if (App.StartedFromHost) return true;
  // Stored before navigating, because the information page reads it when it initializes.
  App.InfoMessage = OutsideHostMessage;
  GoToInformationPage();
  return false;
}

void Page::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    PressDefaultButton(*this);
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace parvenzo
