#pragma once

#include <QWidget>

#include "core/PageKey.h"
#include "core/State.h"
#include "platform/UserDocument.h"

namespace parvenzo {

/// What every page has: its key as its object name, a title, and the ways to other pages.
///
/// A page is made while the previous one is still there and has not stored itself. Constructors
/// therefore lay out controls, and leave reading the project to `UserDocument_Initialize` or later.
class Page : public QWidget, public UserDocument {
 public:
  QWidget& Widget() override { return *this; }

  void UserDocument_Initialize() override {}
  void UserDocument_Show() override {}
  void UserDocument_EnterFocus() override {}
  /// Ends the run, unless another of our pages follows.
  void UserDocument_Terminate() override;

 protected:
  Page(State& state, const QString& key, const QString& title);

  /// Goes to another page, and marks the change as ours so that the run goes on.
  void GoToPage(const QString& key);
  /// Beeps, and goes to the page that says why Parvenzo cannot be used.
  void GoToInformationPage();
  /// False, and on the way to the information page, when the host did not start this run.
  bool CheckStartedFromHost();

  /// Enter presses the focused or the default button, as it would in a dialog.
  void keyPressEvent(QKeyEvent* event) override;

  State& App;
};

}  // namespace parvenzo
