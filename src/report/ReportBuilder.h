#pragma once

#include "core/ProjectData.h"
#include "core/RegionalFormats.h"
#include "report/ReportTemplate.h"

namespace parvenzo {

inline constexpr QLatin1String ReportTitle("Weekly Cash Flow Projection");

/// What a report is made from.
struct ReportSource {
  const ProjectData& Data;
  WeekCalendar Weeks;
  const RegionalFormats& Formats;
  bool UKEdition = false;
};

/// The texts above the sheet, all plain.
struct ReportHeading {
  QString Company;
  QString Period;
  QString Time;
  QString AsOfDate;
};

/// Fills a template with the projection's inputs. All sums are the template's own formulas.
Sheet BuildReportSheet(const ReportTemplate& form, const ReportSource& source);

/// "March 11 through April 24, 2010", with the note on the currency where the edition has one.
QString PeriodText(const ReportTemplate& form, const ReportSource& source);

}  // namespace parvenzo
