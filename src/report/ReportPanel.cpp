/*
 * Shows a report below its titles and above a band of buttons. The constructor lays everything out
 * around a bare template sheet, and Build later fills the sheet and the heading texts and displays
 * them. A click on Print or Save as PDF makes a short-lived ReportOutput that refers to the
 * panel's own members, so it works with what Build has left there.
 */
#include "report/ReportPanel.h"

#include <QGridLayout>

#include "core/PageKey.h"
#include "core/WaitCursor.h"
#include "report/ModalWindow.h"

namespace parvenzo {

// Members are initialised in the order of their declaration, and this relies on it: Variant is
// ready when Report asks its template for a sheet, and the buttons exist when MakeToolbar receives
// them.
ReportPanel::ReportPanel(State& state, ReportVariant variant)
    : App(state),
      Variant(std::move(variant)),
      Final(state.PreviewCaller == PageKey::AccPay),
      Report(Variant.Template.MakeSheet()),
      Toolbar(MakeToolbar({PrintButton, SaveAsPdfButton, CloseButton, HelpButton})) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(MakeHeader());
  layout->addWidget(View, 1);
  layout->addWidget(MakeRule());
  layout->addWidget(Toolbar);
  setFocusProxy(View);

  PrintButton->setVisible(Final);
  SaveAsPdfButton->setVisible(Final);
  // In a final report the button is still visible when no PDF can be made, but it is disabled.
  SaveAsPdfButton->setEnabled(App.Pdf.PDFAvailable());
  connect(PrintButton, &QPushButton::clicked, this, [this] { Output().Print(); });
  connect(SaveAsPdfButton, &QPushButton::clicked, this, [this] { Output().SaveAsPdf(); });
}

QWidget* ReportPanel::MakeHeader() {
  QLabel* title = MakeLabel("Label2", ReportTitle);
  ScaleFont(*CompanyLabel, 1.3, QFont::Bold);
  ScaleFont(*title, 1.6, QFont::Bold);
  ScaleFont(*PeriodLabel, 1.1, QFont::Bold);

  auto* header = Named(new QWidget, "Header");
  header->setBackgroundRole(QPalette::Button);
  header->setAutoFillBackground(true);
  auto* layout = new QGridLayout(header);
  layout->setContentsMargins(14, 12, 14, 4);
  layout->setVerticalSpacing(2);
  layout->addWidget(TimeLabel, 0, 0, Qt::AlignTop);
  layout->addWidget(DateLabel, 1, 0, Qt::AlignTop);
  int row = 0;
  for (QLabel* label : {CompanyLabel, title, PeriodLabel}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, row++, 1);
  }
  // Equal sides keep the titles in the middle of the window.
  const int side = fontMetrics().horizontalAdvance("0000. 00. 00. ");
  layout->setColumnMinimumWidth(0, side);
  // Column 2 holds nothing. It only balances the time and the date in column 0, while the middle
  // column takes all the extra width.
  layout->setColumnMinimumWidth(2, side);
  layout->setColumnStretch(1, 1);
  return header;
}

void ReportPanel::Build() {
  // The flag is set before the work begins, so a second call returns at once even while the first
  // is still running.
  if (std::exchange(Built, true)) return;
  const WaitCursor hourglass(App.Desk.System);
  // One source serves both the sheet and the period text, so the two agree on the weeks and the
  // edition.
  const ReportSource source{App.Data, App.Weeks(), App.Formats, App.Comm.IsUKEdition()};
  Report = BuildReportSheet(Variant.Template, source);
  Texts = {.Company = App.CompanyName,
           .Period = PeriodText(Variant.Template, source),
           .Time = App.Formats.FormatTime(App.Desk.System.Now().time()),
           .AsOfDate = App.Formats.FormatShortDate(App.AsOfDate)};

  CompanyLabel->setText(Texts.Company);
  PeriodLabel->setText(Texts.Period);
  TimeLabel->setText(Texts.Time);
  DateLabel->setText(Texts.AsOfDate);
  View->ShowSheet(Report, App.Formats);
}

void ReportPanel::PrependButton(QPushButton* button) {
  // Index 0 is the stretch that MakeToolbar puts first, so index 1 lies just left of the first
  // button. A button added later lands left of one added earlier.
  constexpr int afterTheStretch = 1;
  static_cast<QBoxLayout*>(Toolbar->layout())->insertWidget(afterTheStretch, button);
}

ReportOutput ReportPanel::Output() {
  return {App, Variant, Report, Texts, *this};
}

}  // namespace parvenzo
