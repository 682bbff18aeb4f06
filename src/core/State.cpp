/*
 * Sets up the start values that the rest of the run reads, taking the locale, display and date
 * from the desktop's environment.
 */
#include "core/State.h"

#include "core/Help.h"

namespace parvenzo {

void InitGlobals(State& state) {
  if (state.GlobalsInitialized) return;
  const Environment& system = state.Desk.System;
  state.Formats = RegionalFormats(system.Locale());
  state.Pdf.InitPDFDriver();
  state.DisplayColors = GetDisplayColors(system.Display());
  state.AppThemed = system.IsAppThemed();
  state.PanelBackColor = 0xFAFAFA;
  state.GeneralHelpUrl = HelpAddress("info_project_cash_flow");
  state.HelpFile = R"(components\help\content\hlptz.chm)";
  state.AsOfDate = system.Now().date();
  state.InternalNavigation = false;
  state.Printing = {};
  state.GlobalsInitialized = true;
}

// With one plane, 8 bits give 1 << 8 = 256 colors, and more than 16 give a fixed 16,700,000. An
// unknown display or an unlisted depth gives 0.
int GetDisplayColors(const std::optional<DisplayDepth>& display) {
  if (!display) return 0;
  if (display->Planes != 1) return display->Planes == 4 ? 65'536 : 1;
  const int bits = display->BitsPerPixel;
  if (bits > 16) return 16'700'000;
  return bits == 4 || bits == 8 || bits == 16 ? 1 << bits : 0;
}

}  // namespace parvenzo
