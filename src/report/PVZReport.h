#pragma once

#include "report/ModalWindow.h"
#include "report/ReportPanel.h"

namespace parvenzo {

/// The report window: a preview, or the final report when the wizard's last page opened it.
class PVZReport : public ModalWindow {
 public:
  /// The window covers `page`.
  PVZReport(State& state, QWidget& page);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowReportHelp();
  void cmdExport_Click();

  State& App;
  ReportPanel* Panel;
};

}  // namespace parvenzo
