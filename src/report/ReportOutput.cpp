/*
 * Sends a finished sheet to a printer or into a PDF file. Print and SaveAsPdf each settle the
 * target with the user and then share PrintOnCurrentPrinter, which paints a copy of the sheet on a
 * print job. For a PDF that job has to run between BeginPDFPrint and EndPDFPrint. Failures travel
 * back as a Status, and the two public methods turn them into messages.
 */
#include "report/ReportOutput.h"

#include <QFileInfo>

#include "controls/PrintCodes.h"
#include "controls/SheetPrinting.h"
#include "core/LockedFile.h"
#include "core/WaitCursor.h"
#include "report/PVZPrint.h"

namespace parvenzo {
namespace {

constexpr int PrintMarginTop = 540;
constexpr int PrintMarginBottom = 540;
constexpr char PrintFooter[] = R"(/fn"Arial"/r/fb1/fz"9"Page /p)";

/// The printable area's distance from the paper's left edge, in twips.
int GetPrinterOffsets(const QPagedPaintDevice& device) {
  // A point is 1/72 inch, so a margin of 12.5 points gives 250 twips.
  return qRound(device.pageLayout().margins(QPageLayout::Point).left() * TwipsPerInch / 72);
}

ReportHeading Escaped(const ReportHeading& heading) {
  return {EscapePrintCodes(TrimSpaces(heading.Company)), EscapePrintCodes(heading.Period),
          EscapePrintCodes(heading.Time), EscapePrintCodes(heading.AsOfDate)};
}

bool IsHeldElsewhere(const QString& path) {
  // Existence is tested first, because a new file cannot be in use. Each outcome other than Locked
  // counts as held, so a file that cannot be opened for another reason is refused too.
  return QFileInfo::exists(path) && LockedFile().Open(path) != LockedFile::Outcome::Locked;
}

Message Problem(const QString& what, const Failure& failure) {
  return {.Text = what + "\n\n" + failure.Reason, .Icon = MessageIcon::Exclamation};
}

}  // namespace

int PrintMarginLeft(int printerOffsetX) {
  // Offset and margin add up to 360 twips: an offset of 100 gives a margin of 260. From 250 on no
  // margin is added, and the print starts where the printer can first reach.
  return printerOffsetX < 250 ? 360 - printerOffsetX : 0;
}

ReportOutput::ReportOutput(State& state, const ReportVariant& variant, const Sheet& sheet,
                           const ReportHeading& heading, QWidget& owner)
    : App(state), Variant(variant), Report(sheet), Heading(heading), Owner(owner) {}

void ReportOutput::Print() {
  // Listed once: printers come and go, and the choice must mean the one that the user saw.
  const QList<Printer> printers = App.Desk.Printers.All();
  PVZPrint(App, printers, &Owner).exec();
  if (App.Printing.PrintCancelled) return;

  // An index past the end of the list leaves the current printer as it is.
  if (const int chosen = App.Printing.SelectedPrinter; chosen < printers.size()) {
    App.Desk.Printers.SetCurrent(printers[chosen]);
  }
  if (const Status printed = PrintOnCurrentPrinter(); !printed) {
    App.Desk.Messages.Show(Problem("The report could not be printed.", printed.Error()));
  }
}

void ReportOutput::SaveAsPdf() {
  const auto path = AskPdfFileName();
  if (!path) return;

  App.Pdf.BeginPDFPrint(*path);
  // Tells whether the switch to PDF took place. If not, the method ends before a print job is
  // started.
  if (!App.Pdf.PDFMode()) {
    App.Desk.Messages.Show(
        {"A PDF error has been generated. You need to reinstall KVL PDF Driver v400."});
    return;
  }
  const Status saved = PrintOnCurrentPrinter();
  // Comes before the status is examined, so that PDF mode ends after a failed print as well.
  App.Pdf.EndPDFPrint();
  if (!saved) {
    App.Desk.Messages.Show(
        Problem("The report could not be saved as " + *path + ".", saved.Error()));
  }
}

std::optional<QString> ReportOutput::AskPdfFileName() {
  Dialogs& dialogs = App.Desk.Messages;
  SaveRequest request{"Save Report As PDF:", "*.pdf", "PDF File Format", "PDF"};
  // Asks until a name is acceptable or the user cancels, which yields no path. The extension is
  // compared in capitals, so "report.pdf" and "report.PDF" both pass.
  while (const auto path = dialogs.AskSaveFileName(request)) {
    const bool isPdf = QFileInfo(*path).suffix().toUpper() == request.DefaultExtension;
    if (isPdf && !IsHeldElsewhere(*path)) return path;

    // A PDF name gets this far only when the file is held, so isPdf alone decides which message
    // fits.
    dialogs.Beep();
    dialogs.Show(
        isPdf ? Message{Variant.FileInUseText.arg(*path), "Parvenzo", MessageIcon::Information}
              : Message{Variant.WrongExtensionText, "Save As", MessageIcon::Exclamation});
    // The next round offers the refused name again, so the user can correct it.
    request.FileName = *path;
  }
  return std::nullopt;
}

Status ReportOutput::PrintOnCurrentPrinter() {
  const WaitCursor hourglass(App.Desk.System);
  App.Desk.System.Yield();
  const auto started = App.Desk.Printers.StartJob(ReportTitle, App.Printing.PrintCopies);
  if (!started) return started.Error();
  PrintJob* job = started->get();
  // A start that yields neither a job nor a failure counts as success: nothing is painted and no
  // message follows.
  if (!job) return {};

  // A copy, so that the sheet on screen never changes.
  Sheet printed = Report;
  printed.SetColHidden(SpacerColumn, !Variant.PrintsSpacerColumn);
  // The margin depends on the job's own device, so it can be worked out only once the job has
  // started.
  const int left = PrintMarginLeft(GetPrinterOffsets(job->Device()));
  const PageSetup setup{QMargins(left, PrintMarginTop, 0, PrintMarginBottom),
                        Variant.PrintHeader(Escaped(Heading)), PrintFooter};
  const Status painted = PrintSheet(printed, App.Formats, setup, job->Device());
  // Only a fully painted job is finished; otherwise the painting's failure goes back to the
  // caller.
  return painted ? job->Finish() : painted;
}

}  // namespace parvenzo
