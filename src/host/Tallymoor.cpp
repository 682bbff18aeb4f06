#include "host/Tallymoor.h"

#include "desktop/QtDesktop.h"
#include "host/BrowserWindow.h"
#include "host/RequestProcessor.h"
#include "host/StopSignals.h"

namespace tallymoor {

parvenzo::HelpLibrary BuiltInHelp() {
  return {":/tallymoor/help",
          {{6004510, "parvenzo/info_project_cash_flow.html"},
           {6004518, "parvenzo/info_use_projection.html"}}};
}

void RunTallymoor(const Company& company) {
  parvenzo::QtDesktop desktop(BuiltInHelp());
  BrowserWindow browser(company.Name + " - Tallymoor", desktop.Services(),
                        [&company] { return std::make_unique<RequestProcessor>(company); });
  desktop.Messages.SetMainWindow(&browser);
  const StopSignals stopSignals([&browser] { browser.RequestClose(); });
  browser.OpenStartPage();
  browser.Run();
}

}  // namespace tallymoor
