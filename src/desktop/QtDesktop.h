#pragma once

#include "desktop/GnumericProgram.h"
#include "desktop/HelpWindow.h"
#include "desktop/QtDialogs.h"
#include "desktop/QtEnvironment.h"
#include "desktop/SystemPrinters.h"
#include "platform/Desktop.h"

namespace parvenzo {

/// Owns the desktop's services. Making it asks nothing of any of them.
struct QtDesktop {
  explicit QtDesktop(HelpLibrary topics) : Help(std::move(topics)) {}

  Desktop Services() { return {System, Messages, Help, Printers, Pdf, Spreadsheets}; }

  QtEnvironment System;
  QtDialogs Messages;
  HelpWindow Help;
  PdfPrinter Pdf{Messages};
  SystemPrinters Printers{Pdf};
  GnumericProgram Spreadsheets;
};

}  // namespace parvenzo
