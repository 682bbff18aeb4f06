#pragma once

#include "pages/Page.h"
#include "report/ReportPanel.h"

namespace parvenzo {

/// The report as a page of the browser, in place of the page that last opened a report.
/// No other page leads here.
class Report : public Page {
 public:
  explicit Report(State& state);

  void UserDocument_Show() override;
  void UserDocument_EnterFocus() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReturnToCaller();
  void ShowReportHelp();

  ReportPanel* Panel;
};

}  // namespace parvenzo
