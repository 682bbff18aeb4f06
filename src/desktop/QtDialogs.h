#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/Dialogs.h"

namespace parvenzo {

/// The standard dialogs. They block only the windows they belong to, so that help stays usable.
class QtDialogs : public Dialogs {
 public:
  /// The window that dialogs open over while no other dialog is open.
  void SetMainWindow(QWidget* window) { MainWindow = window; }

  /// For when the display is gone: from now on, messages are dropped.
  void Silence() { Silent = true; }

  void Beep() override;
  void Show(const Message& message) override;
  bool Ask(const Message& question) override;
  std::optional<QString> AskSaveFileName(const SaveRequest& request) override;

 private:
  QWidget* Owner() const;
  int RunMessageBox(const Message& message, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton defaultButton) const;

  QPointer<QWidget> MainWindow;
  bool Silent = false;
};

}  // namespace parvenzo
