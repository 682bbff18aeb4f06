#pragma once

#include "controls/Sheet.h"
#include "platform/Result.h"

namespace parvenzo {

/// Writes the sheet as an XML Spreadsheet 2003 workbook with one worksheet. A file of that name is
/// replaced, and kept when this fails.
Status ExportToExcel(const Sheet& sheet, const QString& path, const QString& sheetName);

}  // namespace parvenzo
