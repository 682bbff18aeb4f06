/*
 * Builds the wizard's opening page: a picture beside a sheet with an introduction, three bullets
 * and help links, and below them a notice about the date in use. Link clicks and key presses
 * arrive here first and go on to WizardPage when this page has no answer of its own. SetBody gets
 * no tab stops, because the base adds the links itself.
 */
#include "pages/Welcome.h"

#include <QKeyEvent>

#include "controls/Widgets.h"
#include "core/Help.h"
#include "pages/SidePicture.h"
#include "report/Sample.h"

namespace parvenzo {
namespace {

constexpr int HelpContextId = 6004510;
constexpr QLatin1String SampleTarget("SAMPLE");

// The first name goes to the dot and the second to the text, whose stretch of 1 takes the rest of
// the row.
QLayout* MakeBullet(const QString& pictureName, const QString& labelName, const QString& text) {
  QLabel* label = MakeLabel(labelName, text);
  ScaleFont(*label, 1.1, QFont::Bold);
  auto* row = new QHBoxLayout;
  row->addSpacing(14);
  row->addWidget(MakeLabel(pictureName, "●"));
  row->addWidget(label, 1);
  return row;
}

}  // namespace

Welcome::Welcome(State& state)
    : WizardPage(state, PageNumber::Welcome, "info_project_cash_flow"),
      DemoNotice(MakeLabel("Label2")) {
  PreviewButton->setText("View Projection");
  // It keeps its room, so that Next stays under the pointer from page to page.
  QSizePolicy policy = PreviewButton->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  PreviewButton->setSizePolicy(policy);
  // SetBody still places the hidden button in the row, which is where its room is kept.
  PreviewButton->hide();

  QLabel* introduction = MakeParagraph(
      "Text1",
      "Parvenzo reads your Tallymoor data to project and model your cash flows.\n\n"
      "Create a summary of your cash flow requirements for the next six weeks by calculating and \n"
      "projecting:");
  ScaleFont(*introduction, 1.1, QFont::Normal);
  QLabel* invitation = MakeLabel("Label3", "Click Next to begin your projection. ");
  ScaleFont(*invitation, 1.1, QFont::Bold);

  auto* sheet = new QFrame;
  sheet->setFrameShape(QFrame::StyledPanel);
  sheet->setBackgroundRole(QPalette::Base);
  sheet->setAutoFillBackground(true);
  auto* text = new QVBoxLayout(sheet);
  text->setContentsMargins(28, 28, 28, 28);
  text->setSpacing(12);
  text->addWidget(introduction);
  text->addLayout(MakeBullet("Image2", "Label1", "Cash on-hand "));
  text->addLayout(MakeBullet("Image3", "Label4", "Incoming cash "));
  text->addLayout(MakeBullet("Image4", "Label5", "Business expenses and accounts payable "));
  text->addSpacing(20);
  // The first target is no help address: HLink_Click recognises it and opens the sample instead.
  text->addWidget(MakeHelpPanel({{"View sample cash flow", SampleTarget},
                                 {"Learn more", HelpAddress("info_project_cash_flow")},
                                 {"What you'll need", HelpAddress("info_before_projecting")}},
                                /*withHeading=*/false),
                  1);
  text->addWidget(invitation);

  auto* body = new QGridLayout;
  body->setSpacing(12);
  body->addWidget(Named(new SidePicture(App.Comm.IsUKEdition()), "Picture1"), 0, 0);
  body->addWidget(sheet, 0, 1);
  body->addWidget(DemoNotice, 1, 0, 1, 2);
  // Row 0 takes the spare height, so the notice below stays as low as its text.
  body->setRowStretch(0, 1);
  SetBody(body, {});
}

void Welcome::UserDocument_Initialize() {
  WizardPage::UserDocument_Initialize();
  DemoNotice->setText("* This is a demo. Today's date is " +
                      App.Formats.FormatShortDate(App.AsOfDate) + ".");
  // The notice appears only when the clock's date differs from AsOfDate; when the two agree it is
  // hidden.
  DemoNotice->setVisible(App.Desk.System.Now().date() != App.AsOfDate);
}

void Welcome::HLink_Click(const QString& linkTarget) {
  if (linkTarget == SampleTarget) {
    Sample(*this).exec();
  } else {
    WizardPage::HLink_Click(linkTarget);
  }
}

void Welcome::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 looks help up by number, while the Help button uses the topic name given to the base
    // constructor.
    ShowHelp(App, HelpContextId);
  } else {
    WizardPage::keyPressEvent(event);
  }
}

}  // namespace parvenzo
