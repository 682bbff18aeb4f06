#pragma once

#include <QPointer>

#include "core/PDF.h"
#include "core/ProjectData.h"
#include "core/ProjectFile.h"
#include "core/RegionalFormats.h"
#include "core/TZComm.h"
#include "platform/Desktop.h"
#include "platform/Host.h"

namespace parvenzo {

/// Weeks 1 to 6; the current week is never projected.
inline constexpr int ProjectedWeeks = WeekColumns - 1;
using ProjectedAmounts = std::array<Money, ProjectedWeeks>;

/// What the print dialog last chose.
struct PrintSettings {
  /// An index into the system's list of printers.
  int SelectedPrinter = 0;
  int PrintCopies = 1;
  bool PrintCancelled = false;
};

/// All that one run of Parvenzo knows. The component owns it; pages and windows share it by
/// reference, on the user-interface thread only.
struct State {
  State(Host& host, const Desktop& desktop)
      : Tallymoor(host), Desk(desktop), Pdf(desktop.PdfKit, desktop.Printers) {}

  WeekCalendar Weeks() const { return WeekCalendar(AsOfDate); }

  Host& Tallymoor;
  const Desktop Desk;

  // Held for the whole run, and released by `SaveAndShutDown`.
  TZComm Comm;
  ProjectFile File;
  PDF Pdf;

  ProjectData Data;
  QString CompanyName;
  /// The projection's today: the date of the host's balance sheet.
  QDate AsOfDate;
  ProjectedAmounts ProjectedReceipts{};

  // Set once, by `InitGlobals`.
  bool GlobalsInitialized = false;
  RegionalFormats Formats;
  int DisplayColors = 0;
  bool AppThemed = false;
  /// 0xRRGGBB.
  quint32 PanelBackColor = 0;
  QString GeneralHelpUrl;
  QString HelpFile;

  /// The start page found the host's marker in its address.
  bool StartedFromHost = false;
  /// The page that is ending is being replaced by another of ours, so the run goes on.
  bool InternalNavigation = false;
  /// The page's buttons ignore clicks until the next page is active.
  bool NavigationBusy = false;
  /// The key of the page that last opened the report.
  QString PreviewCaller;
  QPointer<QObject> CurrentPageHwnd;

  /// For the information page, which prefers the message about the project data file.
  QString InfoMessage;
  QString ProjectFileMessage;

  /// How the save at the end of the run went, for the host to pass on.
  Status Saved;

  PrintSettings Printing;
  /// The application's default help file. Parvenzo's own topics always come from `HelpFile`.
  QString DefaultHelpFile;
};

/// Gives the state its start values. Later calls do nothing.
void InitGlobals(State& state);

int GetDisplayColors(const std::optional<DisplayDepth>& display);

}  // namespace parvenzo
