/*
 * Sets up the desktop and the browser window for a company, runs the window until it closes, and
 * turns the outcome into a message and an exit status.
 */
#include "host/Tallymoor.h"

#include <cstdio>

#include "desktop/QtDesktop.h"
#include "host/BrowserWindow.h"
#include "host/ExitHook.h"
#include "host/RequestProcessor.h"
#include "host/StopSignals.h"

namespace tallymoor {

parvenzo::HelpLibrary BuiltInHelp() {
  return {":/tallymoor/help",
          {{6004510, "parvenzo/info_project_cash_flow.html"},
           {6004518, "parvenzo/info_use_projection.html"}}};
}

int Conclude(const parvenzo::Status& outcome) {
  if (outcome) return 0;
  std::fprintf(stderr, "parvenzo: %s\n", qPrintable(outcome.Error().Reason));
  return 1;
}

parvenzo::Status RunTallymoor(const Company& company) {
  parvenzo::QtDesktop desktop(BuiltInHelp());
  BrowserWindow browser(company.Name + " - Tallymoor", desktop.Services(),
                        [&company] { return std::make_unique<RequestProcessor>(company); });
  desktop.Messages.SetMainWindow(&browser);
  // Declared after the browser and the desktop, this and the exit hook are destroyed before the
  // objects they refer to.
  const StopSignals stopSignals([&browser] { browser.RequestClose(); });
  // Once exit is called, Run never returns here, so the hook has to report the outcome itself.
  const ExitHook lostDisplay([&] {
    desktop.Messages.Silence();
    browser.Abandon();
    Conclude(browser.Outcome());
  });
  browser.OpenStartPage();
  browser.Run();
  return browser.Outcome();
}

}  // namespace tallymoor
