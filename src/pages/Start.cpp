/*
 * Starts the program while a progress panel is shown, then moves on to the welcome page or, on
 * failure, the information page.
 */
#include "pages/Start.h"

#include <QGridLayout>

#include "controls/Emblem.h"
#include "controls/Widgets.h"
#include "core/Run.h"

namespace parvenzo {

Start::Start(State& state)
    : Page(state, PageKey::Start, "Parvenzo"),
      LoadingPanel(new ProgressPanel(MakeLabel("Label1", "Loading Parvenzo..."),
                                     Named(new Emblem(56), "Picture2"))) {
  LoadingPanel->setObjectName("Picture1");
  (new QGridLayout(this))->addWidget(LoadingPanel, 0, 0, Qt::AlignCenter);
}

void Start::UserDocument_Show() {
  LoadingPanel->SetProgress(10);
  if (!StartUp(App, App.Tallymoor.LocationURL())) {
    GoToInformationPage();
    return;
  }
  LoadingPanel->SetProgress(100);
  App.Desk.System.Yield();
  // Needs no internal mark, unlike `GoToPage`, because terminating this page does nothing.
  App.Tallymoor.NavigateTo(App.Tallymoor.PageAddress(PageKey::Welcome));
}

}  // namespace parvenzo
