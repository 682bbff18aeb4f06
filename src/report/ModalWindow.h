#pragma once

#include <QDialog>
#include <QHBoxLayout>

namespace parvenzo {

/// The base of our dialogs. It blocks only the windows it belongs to, so that help stays usable,
/// and its Enter key presses the focused button or else the default one.
class ModalWindow : public QDialog {
 public:
  ModalWindow(const QString& name, QWidget* owner);

 protected:
  /// For a window whose content is complete. Others open over their owner.
  void CentreOnScreen();

  void keyPressEvent(QKeyEvent* event) override;
};

/// The band along a window's bottom edge, with the buttons at its right end.
QWidget* MakeToolbar(std::initializer_list<QWidget*> buttons);

}  // namespace parvenzo
