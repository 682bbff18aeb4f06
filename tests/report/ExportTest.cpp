/*
 * Checks the exported workbook by letting ssconvert read it back, once as recalculated text and
 * once as XML. Export opens the report and clicks its button; the tests then look at the file, the
 * messages and what was opened. The program is found through PATH, which the failure test narrows
 * to one folder.
 */
#include <pugixml.hpp>

#include <QDir>
#include <QScopeGuard>

#include "support/Files.h"
#include "support/ReportFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExportTest : public ReportWindowTest {
 protected:
  void Export() {
    OpenReport();
    Find<QPushButton>(*Window, "cmdExport").click();
  }

  /// Exports while `folder` is the only place where programs are found.
  void ExportWithProgramsIn(const QString& folder) {
    // The old value is taken when the guard is made, so this line must come before the change; the
    // guard puts it back however the function ends.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.toLocal8Bit());
    Export();
  }

  /// The rows of the first sheet, as another program calculates them.
  QStringList Recalculated() const {
    const QString text =
        OutputOf("ssconvert", {"--recalc", "-T", "Gnumeric_stf:stf_assistant", "-O",
                               "separator=| format=raw quoting-mode=never", Path, "fd://1"});
    QStringList rows;
    // Bars and runs of blanks become single blanks and empty rows go, so that the rows compare
    // with LinesOnScreen.
    for (QString row : text.split(u'\n')) rows << row.replace(u'|', u' ').simplified();
    rows.removeAll("");
    return rows;
  }

  // The file name does not follow App.CompanyName: it stays the same when a test changes that to
  // "=A&B".
  const QString Path = PathOf("Acme-PVZ.xls");
};

TEST_F(ExportTest, TheWorkbookCalculatesTheReportsTotalsWhateverTheRegionAndTheNames) {
  Desk.System.Region = QLocale("de_DE");
  Tallymoor.Books.Edition = "UK";
  StartWithProjection();
  // An expense named like a total row must not disturb the totals, and names beginning with "="
  // must stay text instead of becoming formulas.
  App.Data.Expenses[2] = {"Ending Cash Balance", Saturday, FrequencyCode::Weekly, 4'321};
  App.Data.OpenBills[1].VendorName = "=1+1";
  App.CompanyName = "=A&B";
  WriteFile(Path, "an earlier export");
  WriteFile(PathOf("Acme-PVZ copy.xls"), "another file");
  Export();

  EXPECT_THAT(Desk.Messages.Shown, IsEmpty());
  EXPECT_THAT(Desk.System.Opened, ElementsAre(Path));
  EXPECT_EQ(ReadFile(Path).left(4), "\xD0\xCF\x11\xE0");
  const QStringList heading{"=A&B", "Weekly Cash Flow Projection",
                            "17 Dezember, 2026 through 30 Januar, 2027 (Numbers shown are in €'s)",
                            "Current Week 20.12.26 27.12.26 3.1.27 10.1.27 17.1.27 24.1.27"};
  // The screen groups thousands with a dot in this region, 4.321, while the raw cell reads 4321.
  EXPECT_EQ(Recalculated(), heading + LinesOnScreen().replaceInStrings(".", ""));
}

TEST_F(ExportTest, TheWorkbookHasLiveFormulasAndItsFormats) {
  StartWithProjection();
  // Falls outside the period, so its row is hidden.
  App.Data.Expenses[2] = {"Nothing due", Day("2028-01-01"), FrequencyCode::OneTime, 1};
  Export();
  pugi::xml_document book;
  ASSERT_TRUE(book.load_string(
      qUtf8Printable(OutputOf("ssconvert", {"-T", "Gnumeric_XmlIO:sax:0", Path, "fd://1"}))));
  // Returns the value of each match, be it an attribute or the text of a node.
  const auto all = [&book](const std::string& query) {
    QStringList texts;
    for (const auto& found : book.select_nodes(query.c_str())) {
      texts << (found.attribute() ? found.attribute().value() : found.node().child_value());
    }
    return texts;
  };
  // The reader counts rows and columns from 0.
  const auto style = [](const std::string& row, const std::string& column) {
    // Formats are stored for ranges, so this finds the range that contains the cell.
    return "//gnm:Sheet[1]//gnm:StyleRegion[@startRow<=" + row + " and @endRow>=" + row +
           " and @startCol<=" + column + " and @endCol>=" + column + "]/gnm:Style";
  };

  EXPECT_THAT(all("//gnm:SheetName"), ElementsAre("Cash Flow Projection", "Sheet1"));
  // Column 2 is C, the current week: cash minus expenses gives C18, and C18 minus payables gives
  // the ending balance.
  EXPECT_THAT(all("//gnm:Cell[@Col=2 and starts-with(., '=')]"),
              ElementsAre("=sum($C$6:$C$8)", "=sum($C$12:$C$15)", "=$C$9-$C$16",
                          "=sum($C$21:$C$23)", "=$C$18-$C$24"));
  // The next week's beginning cash is a plain number, not a formula.
  EXPECT_THAT(all("//gnm:Cell[@Row=5 and (@Col=1 or @Col=3)]"),
              ElementsAre("    Beginning Cash", "9930"));
  // Row 13 is row 14 of the sheet, the third expense; it stays inside the sum from C12 to C15.
  EXPECT_THAT(all("//gnm:RowInfo[@Hidden=1]/@No"), ElementsAre("13", "28"));
  EXPECT_THAT(all(style("8", "8") + "/@Format"), ElementsAre("#,##0"));
  EXPECT_EQ(all(style("8", "8") + "/gnm:StyleBorder/*[@Style=1]").size(), 2);
  EXPECT_THAT(all(style("3", "8") + "/@HAlign"), ElementsAre("GNM_HALIGN_RIGHT"));
  EXPECT_GT(all("//gnm:ColInfo[@No=1]/@Unit").value(0).toDouble(), 140);
}

TEST_F(ExportTest, OpensNothingAfterAFailure) {
  StartWithProjection();
  ExportWithProgramsIn(PathOf("nowhere"));
  // takeLast removes the message, so the later check sees the two that follow.
  EXPECT_EQ(Desk.Messages.Shown.takeLast(),
            Message{"Module: CreatePVZXLWrkBook \r\nError: The spreadsheet program Gnumeric "
                    "(ssconvert) is not installed.\r\nError# 429\r\nLine: 0"});

  WriteFile(PathOf("ssconvert"), "#!/bin/sh\necho Broken >&2\nexit 1\n");
  QFile::setPermissions(PathOf("ssconvert"), QFile::ReadOwner | QFile::ExeOwner);
  ExportWithProgramsIn(Tallymoor.Folder.path());
  (FullDisk(), Export());
  // The FullDisk temporary above lives to the end of its full expression, so it covers that one
  // export and nothing after it.
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Parvenzo", "Broken"),
                                               IsMessage("Parvenzo", "File too large")));
  EXPECT_THAT(Desk.System.Opened, IsEmpty());
}

}  // namespace
}  // namespace parvenzo
