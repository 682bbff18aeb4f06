#pragma once

#include "controls/Sheet.h"
#include "report/PVZReport.h"
#include "support/TestHost.h"
#include "support/Ui.h"

namespace parvenzo {

/// Each visible row that has a label, as its label and numbers read in `formats`.
QStringList LinesOf(const Sheet& sheet, const RegionalFormats& formats = RegionalFormats());

/// A started run with a small projection, and the report window on it.
class ReportWindowTest : public CoreTest {
 protected:
  /// The ending balances of that projection.
  static constexpr char EndingBalances[] =
      "Ending Cash Balance 9,930 9,800 10,650 10,350 10,250 10,150 10,057";

  void StartWithProjection();
  /// 301 expenses and 301 vendors.
  void FillTables();
  void OpenReport(const QString& caller = "AccPay");

  QStringList LinesOnScreen() const;
  void PressSaveAsPdf(const QStringList& fileNames);
  /// Presses Print, and has `use` work the dialog.
  void PressPrint(const std::function<void(QWidget&)>& use);
  QString PathOf(const QString& name) const { return Tallymoor.Folder.filePath(name); }

  QWidget Page;
  std::unique_ptr<PVZReport> Window;
};

}  // namespace parvenzo
