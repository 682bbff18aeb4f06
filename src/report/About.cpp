/*
 * Builds a small dialog of fixed size that shows an emblem, a name and a version text, and closes
 * as accepted when OK is pressed. Opening it also changes the shared state, since the help file
 * set here stays set after the window is gone.
 */
#include "report/About.h"

#include "controls/Emblem.h"
#include "controls/Widgets.h"

namespace parvenzo {

About::About(State& state, QWidget* owner) : ModalWindow("About", owner) {
  state.DefaultHelpFile = R"(C:\Program Files\Vantrel\Tallymoor Crestline\Core.chm)";
  setWindowTitle("About Parvenzo");

  QLabel* product = MakeLabel("Label6", "Parvenzo");
  ScaleFont(*product, 1.8, QFont::Bold);
  QPushButton* okButton = MakeButton("Command1", "OK");

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(20, 20, 20, 14);
  layout->setHorizontalSpacing(18);
  layout->addWidget(new Emblem(64), 0, 0, 2, 1);
  layout->addWidget(product, 0, 1, Qt::AlignBottom);
  layout->addWidget(MakeLabel("Version", "Version x.x.x Build 9"), 1, 1, Qt::AlignTop);
  layout->setRowMinimumHeight(2, 12);
  layout->addWidget(okButton, 3, 1, Qt::AlignRight);

  // Comes after the layout is filled, because the position is worked out from the size that the
  // content needs.
  CentreOnScreen();
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace parvenzo
