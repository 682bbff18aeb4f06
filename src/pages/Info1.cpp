/*
 * Shows one message beside an information icon, and makes sure that closing the page ends the run.
 */
#include "pages/Info1.h"

#include <QHBoxLayout>
#include <QStyle>

#include "controls/Widgets.h"

namespace parvenzo {

Info1::Info1(State& state)
    : Page(state, PageKey::Info1, "Parvenzo"), MessageLabel(MakeParagraph("Label1")) {
  QLabel* picture = MakeLabel("Image1");
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48));
  ScaleFont(*MessageLabel, 1.15, QFont::Normal);
  MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(20);
  layout->addStretch(1);
  layout->addWidget(picture);
  layout->addWidget(MessageLabel, 5);
  layout->addStretch(1);
}

void Info1::UserDocument_Initialize() {
  // A message about the project file goes before the general one, which shows only if the former
  // is empty.
  QString text = App.ProjectFileMessage.isEmpty() ? App.InfoMessage : App.ProjectFileMessage;
  // The messages end their lines with carriage returns, which a label does not break at.
  MessageLabel->setText(text.replace("\r\n", "\n").replace(u'\r', u'\n'));
}

void Info1::UserDocument_Terminate() {
  // An earlier page may have left this set by `GoToPage`, which would keep the run going.
  App.InternalNavigation = false;
  Page::UserDocument_Terminate();
}

}  // namespace parvenzo
