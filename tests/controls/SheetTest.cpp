/*
 * Tests the sheet's formulas, the painter's column widths and the codes that lay out printed
 * headers and footers. The formula tests change a sheet and read values back, so they check that
 * references are shifted and results reckoned afresh.
 */
#include "controls/PrintCodes.h"
#include "controls/Sheet.h"
#include "controls/SheetPainter.h"
#include "support/Values.h"

namespace parvenzo {
namespace {

TEST(Sheet, FormulasFollowChangesAndInsertedRows) {
  Sheet sheet(4, 1);
  sheet.SetText(1, 1, "=R2C1");
  sheet.SetValue(2, 1, 2'000'000'000);
  sheet.SetFormula(3, 1, "SUM(R1C1:R2C1)");
  sheet.SetFormula(4, 1, "R3C1-R2C1");
  EXPECT_EQ(sheet.Value(4, 1), 0);

  // Old rows 2, 3 and 4 become 4, 5 and 6, and the sum's range grows to take in the new rows. The
  // text "=R2C1" stays text and counts as 0, so the sum is 2,000,000,000 + 5 + 2,000,000,000, more
  // than 32 bits hold; less row 4 it is 2,000,000,005.
  sheet.InsertRows(2, 2);
  sheet.CopyRow(4, 2);
  sheet.SetValue(3, 1, 5);
  EXPECT_EQ(sheet.Cell(5, 1).Calculation->Text(), "SUM(R1C1:R4C1)");
  EXPECT_EQ(sheet.Cell(6, 1).Calculation->Text(), "R5C1 - R4C1");
  EXPECT_EQ(sheet.Value(6, 1), 2'000'000'005);
}

TEST(Sheet, SurvivesCircularAndMalformedFormulas) {
  Sheet sheet(1, 1);
  // The range holds the formula's own cell and reaches beyond the sheet; the value must still come
  // out, as 0.
  sheet.SetFormula(1, 1, "SUM(R1C1:R9C9)");
  EXPECT_EQ(sheet.Value(1, 1), 0);
  for (const char* text : {"", "R1", "R0C1", "R1C1 -", "SUM(R1C1)", "R1C1 R1C1"}) {
    EXPECT_FALSE(Formula::Parse(text)) << text;
  }
}

TEST(SheetPainter, WidensColumnsRatherThanCutNumbers) {
  Sheet sheet(1, 1);
  sheet.SetValue(1, 1, -9'000'000'000'000);
  const RegionalFormats formats;
  SheetPainter painter(sheet, formats);
  painter.FitTo(10, 20, 12);
  EXPECT_GT(painter.Width(), QFontMetrics(SheetFont(12)).horizontalAdvance("-9,000,000,000,000"));
}

TEST(PrintCodes, SplitIntoLinesAndRunsAndLeaveEscapedTextAlone) {
  // The name itself looks like codes, yet once escaped it must come back as a single run.
  const QString name = R"(Heat/pumps /fz"40" //n/)";
  const auto lines = ParsePrintCodes(
      R"(/fn"Arial"/fb1/fz"13")" + EscapePrintCodes(name) + R"(/n/r/fz"9"Page /p)", 3);
  ASSERT_EQ(lines.size(), 2);
  ASSERT_EQ(lines[0].size(), 1);
  EXPECT_EQ(lines[0][0].Text, name);
  EXPECT_EQ(lines[0][0].Points, 13);
  // The font and the bold style carry over from the first line; only the size and the place are
  // set anew. value(0) gives an empty run if there is none, so the comparison fails without a
  // crash.
  const PrintRun footer = lines[1].value(0);
  EXPECT_EQ(std::tie(footer.Place, footer.FontName, footer.Bold, footer.Points, footer.Text),
            std::tuple(Qt::AlignRight, "Arial", true, 9, "Page 3"));
}

}  // namespace
}  // namespace parvenzo
