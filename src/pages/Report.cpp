/*
 * Hosts a report panel as a page. The panel builds the report when the page is shown, while the
 * page decides what closing, help and Escape do.
 */
#include "pages/Report.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/Help.h"

namespace parvenzo {
namespace {

QString PrintHeader(const ReportHeading& heading) {
  return R"(/fn"Arial"/fb1/l/fz"9")" + heading.Time + R"(/c/fz"13")" + heading.Company +
         R"(/n/l/fz"9")" + heading.AsOfDate + R"(/c/fz"16")" + ReportTitle +  //
         R"(/n/c/fz"11")" + heading.Period + R"(/fz"9"/n )";
}

// Designated initializers have to keep the order in which `ReportVariant` declares its members.
ReportVariant PageVariant() {
  return {
      .Template = ReportTemplate::Compact(),
      .PrintHeader = PrintHeader,
      .PrintsSpacerColumn = true,
      .WrongExtensionText =
          "The filename is not a valid pdf file.  PDF files must have the extension .pdf",
      .FileInUseText =
          "The file %1 is currently open in another application. You must close the other "
          "application to continue.",
  };
}

}  // namespace

Report::Report(State& state)
    : Page(state, PageKey::Report, ReportTitle), Panel(new ReportPanel(state, PageVariant())) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(Panel);
  connect(Panel->CloseButton, &QPushButton::clicked, this, &Report::ReturnToCaller);
  connect(Panel->HelpButton, &QPushButton::clicked, this, &Report::ShowReportHelp);
}

void Report::UserDocument_Show() {
  // When the check fails, the page is already on its way to the information page, so no report is
  // built.
  if (CheckStartedFromHost()) Panel->Build();
}

void Report::UserDocument_EnterFocus() {
  App.CurrentPageHwnd = this;
  Panel->setFocus();
}

void Report::keyPressEvent(QKeyEvent* event) {
  // Escape does the same as the Close button. Other keys go on to `Page`, where Enter presses the
  // default button.
  if (event->key() == Qt::Key_Escape) {
    ReturnToCaller();
  } else {
    Page::keyPressEvent(event);
  }
}

void Report::ReturnToCaller() {
  // `PreviewCaller` holds a page key, and the welcome page stands in when it is empty. `GoToPage`
  // marks the change as internal, so the run goes on.
  GoToPage(App.PreviewCaller.isEmpty() ? PageKey::Welcome : App.PreviewCaller);
}

void Report::ShowReportHelp() {
  // Not marked as our own navigation: none of our pages follows, and closing must still save.
  App.Tallymoor.NavigateTo(HelpAddress("info_use_projection"));
}

}  // namespace parvenzo
