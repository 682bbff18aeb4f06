#pragma once

#include "report/ReportBuilder.h"

namespace parvenzo {

/// The export's row with the week headings.
inline constexpr int ExportHeadingRow = WeekHeadingRow + 1;

/// The workbook's path: beside the company file, and named after it.
QString XlFileName(QString companyFilePath);

/// The sheet that goes into the workbook: the report window's sheet one row lower, under three
/// title rows, with formulas that total each week by itself.
Sheet BuildExportSheet(const Sheet& report, const ReportHeading& heading, bool ukEdition);

}  // namespace parvenzo
