/*
 * Wraps the report panel in a window that lies over a page. The constructor titles the window by
 * whether the report is final and connects the buttons that the panel leaves to its owner. The
 * report itself is built when the window is first shown, and the export reads the panel's sheet
 * and heading, so it depends on that having happened.
 */
#include "report/PVZReport.h"

#include <QKeyEvent>

#include "controls/SheetExport.h"
#include "core/Help.h"
#include "report/WorkbookFinishing.h"
#include "report/xlReportModule.h"

namespace parvenzo {
namespace {

constexpr int HelpContextId = 6004518;

// The heading's texts go in unchanged among the print codes, so they must arrive escaped.
// ReportOutput does that before it calls this function through the variant.
QString PrintHeader(const ReportHeading& heading) {
  return R"(/fn"Arial"/fb1/l/fz"13")" + heading.Company + R"(/n/l/fz"16")" + ReportTitle +
         R"(/n/l/fz"11")" + heading.Period;
}

ReportVariant WindowVariant() {
  return {
      .Template = ReportTemplate::Full(),
      .PrintHeader = PrintHeader,
      .PrintsSpacerColumn = false,
      .WrongExtensionText = "The file selected is not a valid pdf file.  Extension must be .pdf",
      .FileInUseText =
          "The file %1 is currently open in another application. You must close the other "
          "application before you can perform this operation",
  };
}

}  // namespace

PVZReport::PVZReport(State& state, QWidget& page)
    : ModalWindow("PVZReport", &page), App(state), Panel(new ReportPanel(state, WindowVariant())) {
  setWindowTitle(Panel->IsFinal() ? "Projection - Parvenzo" : "Preview Projection - Parvenzo");
  setFixedSize(page.size());
  // A dialog is placed in screen coordinates even when it has a parent, so the page's corner is
  // converted first.
  setGeometry({page.mapToGlobal(QPoint()), page.size()});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(Panel);

  // The export is complete, but not offered to users.
  QPushButton* cmdExport = MakeButton("cmdExport", "Export");
  Panel->PrependButton(cmdExport);
  // An explicit hide outlasts the showing of the parent, so the button does not appear with the
  // window.
  cmdExport->hide();

  cmdExport->setToolTip("Export to Microsoft Excel");
  Panel->PrintButton->setToolTip("Print");
  Panel->SaveAsPdfButton->setToolTip("Save as Adobe PDF file");
  Panel->CloseButton->setToolTip("Close");
  Panel->HelpButton->setToolTip("Help");
  (Panel->IsFinal() ? Panel->PrintButton : Panel->CloseButton)->setDefault(true);
  // The panel passes the focus on to its sheet view, so Enter finds no focused button and presses
  // the default one.
  Panel->setFocus();

  connect(cmdExport, &QPushButton::clicked, this, &PVZReport::cmdExport_Click);
  connect(Panel->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(Panel->HelpButton, &QPushButton::clicked, this, &PVZReport::ShowReportHelp);
}

void PVZReport::showEvent(QShowEvent* event) {
  // The sheet is filled before the base class handles the event. Further show events find it
  // already built.
  Panel->Build();
  ModalWindow::showEvent(event);
}

void PVZReport::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowReportHelp();
  } else {
    ModalWindow::keyPressEvent(event);
  }
}

void PVZReport::ShowReportHelp() {
  ShowHelpContext(App, HelpContextId);
}

void PVZReport::cmdExport_Click() {
  const QString path = XlFileName(App.Comm.CompanyFilePath());
  const Sheet xlRPT = BuildExportSheet(Panel->RPT(), Panel->Heading(), App.Comm.IsUKEdition());
  // The finishing step below works on the written file, so it is skipped when writing fails.
  if (const Status written = ExportToExcel(xlRPT, path, "Cash Flow Projection"); !written) {
    App.Desk.Messages.Show(WorkbookNotSaved(path, written.Error()));
    return;
  }
  CreatePVZXLWrkBook(App.Desk, path);
}

}  // namespace parvenzo
