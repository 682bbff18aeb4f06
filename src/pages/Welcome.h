#pragma once

#include <QLabel>

#include "pages/WizardPage.h"

namespace parvenzo {

/// The wizard's first page. It explains the projection and holds no data.
class Welcome : public WizardPage {
 public:
  explicit Welcome(State& state);

  void UserDocument_Initialize() override;

  /// For hosts that call it. Help itself is on F1 and the Help button.
  void DoHelp() { App.Desk.Messages.Beep(); }

 protected:
  void HLink_Click(const QString& linkTarget) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* DemoNotice;
};

}  // namespace parvenzo
