/*
 * Gives dialogs a common frame, window modality and Enter handling, and builds the button band for
 * their bottom edge.
 */
#include "report/ModalWindow.h"

#include <QKeyEvent>
#include <QScreen>

#include "controls/Widgets.h"

namespace parvenzo {

ModalWindow::ModalWindow(const QString& name, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(name);
  setWindowModality(Qt::WindowModal);
}

void ModalWindow::CentreOnScreen() {
  // The size must be settled first, since half of it is subtracted from the screen's centre to
  // find the top left corner.
  adjustSize();
  move(screen()->availableGeometry().center() - rect().center());
}

void ModalWindow::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    PressDefaultButton(*this);
  } else {
    QDialog::keyPressEvent(event);
  }
}

QWidget* MakeToolbar(std::initializer_list<QWidget*> buttons) {
  constexpr int gap = 5;
  auto* toolbar = Named(new QWidget, "Toolbar1");
  auto* layout = new QHBoxLayout(toolbar);
  layout->setContentsMargins(gap, gap, gap, gap);
  layout->setSpacing(gap);
  // The stretch is item 0 of the layout, and ReportPanel::PrependButton counts on that.
  layout->addStretch();
  for (QWidget* button : buttons) layout->addWidget(button);
  return toolbar;
}

}  // namespace parvenzo
