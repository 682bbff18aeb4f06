#pragma once

#include "platform/Desktop.h"

namespace parvenzo {

/// Has the spreadsheet program turn the file that `ExportToExcel` wrote into a tidy binary workbook
/// of the same name, and opens that. After a failure it shows the reason and opens nothing.
void CreatePVZXLWrkBook(const Desktop& desktop, const QString& fileName);

Message WorkbookNotSaved(const QString& fileName, const Failure& failure);

}  // namespace parvenzo
