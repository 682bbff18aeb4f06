#pragma once

#include "controls/SheetView.h"
#include "controls/Widgets.h"
#include "report/ReportOutput.h"

namespace parvenzo {

/// The report with its header and its buttons: the content of the report window and of the report
/// page. It prints and saves by itself; what Close and Help do is its owner's matter.
class ReportPanel : public QWidget {
 public:
  ReportPanel(State& state, ReportVariant variant);

  /// Whether the report was opened from the wizard's last page. Only then can it be printed.
  bool IsFinal() const { return Final; }

  /// Builds and shows the report. Later calls do nothing.
  void Build();

  const Sheet& RPT() const { return Report; }
  const ReportHeading& Heading() const { return Texts; }

  /// Adds a button at the left end of the others.
  void PrependButton(QPushButton* button);

  QPushButton* const PrintButton = MakeButton("Command2", "Print...");
  QPushButton* const SaveAsPdfButton = MakeButton("Command3", "Save as PDF...");
  QPushButton* const CloseButton = MakeButton("Command1", "Close");
  QPushButton* const HelpButton = MakeButton("Command5", "Hel&p");

 private:
  QWidget* MakeHeader();
  ReportOutput Output();

  State& App;
  const ReportVariant Variant;
  const bool Final;
  bool Built = false;
  Sheet Report;
  ReportHeading Texts;

  QLabel* CompanyLabel = MakeParagraph("Label1");
  QLabel* PeriodLabel = MakeLabel("Label3");
  QLabel* TimeLabel = MakeLabel("Label4");
  QLabel* DateLabel = MakeLabel("Label5");
  SheetView* View = Named(new SheetView, "RPT");
  QWidget* Toolbar = nullptr;
};

}  // namespace parvenzo
