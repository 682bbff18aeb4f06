#pragma once

#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/HelpViewer.h"
#include "platform/PdfDriverKit.h"
#include "platform/PrinterList.h"
#include "platform/SpreadsheetProgram.h"

namespace parvenzo {

/// Everything Parvenzo asks of the desktop. The services belong to the host and outlive Parvenzo.
struct Desktop {
  Environment& System;
  Dialogs& Messages;
  HelpViewer& Help;
  PrinterList& Printers;
  PdfDriverKit& PdfKit;
  SpreadsheetProgram& Spreadsheets;
};

}  // namespace parvenzo
