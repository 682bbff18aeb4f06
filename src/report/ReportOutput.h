#pragma once

#include <QWidget>

#include "core/State.h"
#include "report/ReportBuilder.h"

namespace parvenzo {

/// Everything in which the report window and the report page differ once they are on screen.
struct ReportVariant {
  ReportTemplate Template;
  /// The page header, in print codes.
  QString (*PrintHeader)(const ReportHeading& escapedHeading);
  bool PrintsSpacerColumn;
  QString WrongExtensionText;
  /// `%1` is the file.
  QString FileInUseText;
};

/// Puts a finished report on paper or into a PDF file, and tells the user what went wrong.
class ReportOutput {
 public:
  /// The arguments must outlive this object. Dialogs open over `owner`.
  ReportOutput(State& state, const ReportVariant& variant, const Sheet& sheet,
               const ReportHeading& heading, QWidget& owner);

  /// Asks for the printer and the number of copies first.
  void Print();
  void SaveAsPdf();

 private:
  std::optional<QString> AskPdfFileName();
  Status PrintOnCurrentPrinter();

  State& App;
  const ReportVariant& Variant;
  const Sheet& Report;
  const ReportHeading& Heading;
  QWidget& Owner;
};

/// The left margin, in twips, that puts the print a quarter inch from the paper's edge on a printer
/// that cannot reach the first `printerOffsetX` twips.
int PrintMarginLeft(int printerOffsetX);

}  // namespace parvenzo
