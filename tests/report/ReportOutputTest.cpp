/*
 * Checks saving as PDF and printing from the report window. PressSaveAsPdf feeds file names to the
 * save dialog in turn, PressPrint works the print dialog, and Desk.Printers stands for the print
 * system. After each action the tests compare the PDF's text, the messages and the current
 * printer.
 */
#include <QListWidget>

#include "report/ReportOutput.h"
#include "support/Files.h"
#include "support/ReportFixture.h"

namespace parvenzo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Printer Office{"Office", "LPT1"};
const Printer Internal{"Vantrel Internal Printer", "NUL"};

class ReportOutputTest : public ReportWindowTest {
 protected:
  void SetUp() override { StartWithProjection(); }

  const QString Path = PathOf("report.pdf");
};

TEST_F(ReportOutputTest, ThePdfShowsWhatTheWindowShowsOnPagesThatEachStandAlone) {
  App.CompanyName = "Heat/pumps & <Co>";
  App.Printing.PrintCopies = 3;
  // Enough rows for more than one page.
  FillTables();
  OpenReport();
  PressSaveAsPdf({Path});

  QStringList rows;
  int number = 0;
  for (const QStringList& page : PdfPages(Path)) {
    EXPECT_THAT(page.mid(0, 4),
                ElementsAre("Heat/pumps & <Co>", "Weekly Cash Flow Projection",
                            "December 17, 2026 through January 30, 2027",
                            "Current Week 12/20/26 12/27/26 1/3/27 1/10/27 1/17/27 1/24/27"));
    EXPECT_EQ(page.last(), QString("Page %1").arg(++number));
    // Drops the four heading lines and the page number, five in all, so the joined pages must
    // equal the screen. That also proves each row is printed once although PrintCopies is 3.
    rows += page.mid(4, page.size() - 5);
  }
  EXPECT_GT(number, 1);
  EXPECT_EQ(rows, LinesOnScreen());
  EXPECT_THAT(Desk.Messages.Shown, IsEmpty());
}

TEST_F(ReportOutputTest, AsksAgainUntilTheFileCanBeWrittenAndRestoresThePrinter) {
  Desk.Printers.Listed = {Office, PdfPrinter::Identity()};
  Desk.Printers.SetCurrent(Office);
  LockedFile held;
  held.Open(PathOf("held.pdf"));
  OpenReport();
  // Two refusals, each with a message and a beep, then success: the extension check accepts .PDF
  // in capitals.
  PressSaveAsPdf({PathOf("report.txt"), PathOf("held.pdf"), PathOf("report.PDF")});

  EXPECT_THAT(
      Desk.Messages.Shown,
      ElementsAre(Message{"The file selected is not a valid pdf file.  Extension must be .pdf",
                          "Save As", MessageIcon::Exclamation},
                  Message{"The file " + PathOf("held.pdf") +
                              " is currently open in another application. You must close the other "
                              "application before you can perform this operation",
                          "Parvenzo", MessageIcon::Information}));
  EXPECT_EQ(Desk.Messages.Beeps, 2);
  EXPECT_EQ(Desk.Messages.SaveRequests[0].FileName, "*.pdf");
  // The refused name is offered again instead of the pattern.
  EXPECT_EQ(Desk.Messages.SaveRequests[1].FileName, PathOf("report.txt"));
  EXPECT_THAT(PdfPages(PathOf("report.PDF")), ElementsAre(testing::Contains(EndingBalances)));
  EXPECT_EQ(Desk.Printers.Current(), Office);
}

TEST_F(ReportOutputTest, APdfNeedsNoPrintServerAndLeavesTheDefaultPrinterCurrent) {
  Desk.Printers.SetCurrent(std::nullopt);
  OpenReport();
  PressSaveAsPdf({Path});
  EXPECT_EQ(PdfPages(Path).size(), 1);
  EXPECT_EQ(Desk.Printers.Enquiries, 0);
  EXPECT_EQ(Desk.Printers.SetCurrent(std::nullopt), std::nullopt);
}

// Both failures must leave the old content whole, so the new PDF may not replace the file before
// it is complete.
TEST_F(ReportOutputTest, KeepsTheOldPdfWhenTheNewOneCannotBeWritten) {
  WriteFile(Path, "old");
  OpenReport();
  (FullDisk(), PressSaveAsPdf({Path}));
  PressSaveAsPdf({PathOf("missing/report.pdf")});
  EXPECT_EQ(ReadFile(Path), "old");
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Parvenzo", "File too large"),
                                               IsMessage("Parvenzo", "No such file")));
}

TEST_F(ReportOutputTest, GivesUpOnPdfForTheRunWhenItsPrinterIsMissing) {
  OpenReport();
  Desk.Printers.Listed = {Office};
  PressSaveAsPdf({Path});
  // The printer is back, yet the second attempt fails as well: the first failure holds for the
  // rest of the run.
  Desk.Printers.Listed = {PdfPrinter::Identity()};
  PressSaveAsPdf({Path});
  const Message message{
      "A PDF error has been generated. You need to reinstall KVL PDF Driver v400."};
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(message, message));
  EXPECT_FALSE(QFile::exists(Path));
}

TEST_F(ReportOutputTest, ThePdfPrinterAsksForAFileWhenItIsChosenInThePrintDialog) {
  OpenReport();
  PressSaveAsPdf({PathOf("earlier.pdf")});
  // The first print refuses the books file and takes Path; the second finds no name left. With the
  // earlier save that makes four requests.
  Desk.Messages.FileNames = {Tallymoor.Books.FilePath, Path};
  for (int print = 0; print < 2; ++print) PressPrint([](QWidget&) { Press(Qt::Key_Return); });
  EXPECT_EQ(Desk.Messages.SaveRequests.size(), 4);
  EXPECT_EQ(PdfPages(Path).size(), 1);
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Print to PDF", "must end in .pdf")));
}

TEST_F(ReportOutputTest, ThePrintDialogReadsTheCopiesLeniently) {
  OpenReport();
  // Text that is no number and values below 1 become 1, large ones stop at 999, and halves go to
  // the even neighbour: 7.5 gives 8, but 6.5 gives 6.
  const std::pair<const char*, int> cases[] = {{"0", 1},   {"-3", 1},  {"abc", 1},
                                               {"7.5", 8}, {"6.5", 6}, {"9999", 999}};
  for (const auto& [text, copies] : cases) {
    PressPrint([typed = text](QWidget&) {
      // The tab leads from the printer list to the copies field.
      Type(QString("\t") + typed);
      Press(Qt::Key_Return);
    });
    EXPECT_EQ(App.Printing.PrintCopies, copies) << text;
  }
}

TEST_F(ReportOutputTest, ThePrintDialogHidesTheHostsPrinterAndAFailedPrintIsReported) {
  Desk.Printers.Listed = {Internal};
  Desk.Printers.SetCurrent(Internal);
  OpenReport();
  // The internal printer is not offered, which leaves nothing to print on.
  PressPrint([](QWidget& dialog) { EXPECT_FALSE(Find(dialog, "Command1").isEnabled()); });
  EXPECT_THAT(Desk.Messages.Shown, IsEmpty());

  Desk.Printers.Listed = {Internal, Office};
  PressPrint([this](QWidget& dialog) {
    Desk.Printers.Listed = {Internal, PdfPrinter::Identity()};  // It goes while the user chooses.
    auto& list = Find<QListWidget>(dialog, "List1");
    EXPECT_EQ(list.item(0)->text(), "Office, LPT1");
    // Nothing is preselected, because the current printer is the hidden one.
    EXPECT_THAT(list.selectedItems(), IsEmpty());
    list.setCurrentRow(0);
    Press(Qt::Key_Return);
  });
  // The choice is kept although printing failed, and the report stays open for another try.
  EXPECT_EQ(Desk.Printers.Current(), Office);
  EXPECT_THAT(Desk.Messages.Shown, ElementsAre(IsMessage("Parvenzo", "Office is not available")));
  EXPECT_TRUE(Window->isVisible());
}

TEST(PrintMarginLeft, MakesUpAQuarterInch) {
  // Not simply 360 minus the argument: 100 gives 260, but 250 gives 0 and not 110.
  EXPECT_EQ(PrintMarginLeft(100), 260);
  EXPECT_EQ(PrintMarginLeft(250), 0);
}

}  // namespace
}  // namespace parvenzo
