#pragma once

#include <QPagedPaintDevice>

#include "controls/Sheet.h"
#include "core/RegionalFormats.h"
#include "platform/Result.h"

namespace parvenzo {

inline constexpr int TwipsPerInch = 1440;

struct PageSetup {
  /// In twips, inside the printable area.
  QMargins PrintMargins;
  /// In the codes of PrintCodes.h.
  QString PrintHeader;
  QString PrintFooter;
};

/// Prints the visible rows and columns one page wide. Pages break between rows, and each has the
/// header, the sheet's heading rows and the footer.
Status PrintSheet(const Sheet& sheet, const RegionalFormats& formats, const PageSetup& setup,
                  QPagedPaintDevice& device);

}  // namespace parvenzo
