/*
 * Keeps workbooks as plain data in memory and runs a converter program only to save them. `Start`
 * looks for that program and hands its path to an application, whose session is shared by
 * reference with the workbooks and worksheets it makes, so the application must outlive them.
 * Opening reads spreadsheet XML directly; saving writes the sheets as XML, has it converted in a
 * temporary folder and then puts the result at the requested path.
 */
#include "desktop/GnumericProgram.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <list>

#include "desktop/SpreadsheetXml.h"
#include "platform/ReplaceFile.h"

namespace parvenzo {
namespace {

constexpr qint32 NotInstalledCode = 429;
constexpr qint32 CannotOpenCode = 1004;
constexpr int TimeLimitMilliseconds = 30'000;

// The temporary files go when `folder` is destroyed, so the result is returned as bytes.
Result<QByteArray> ConvertToBinary(const QString& converter, const QByteArray& xml) {
  // The converter sees only these two absolute paths, never a name that came from outside.
  const QTemporaryDir folder;
  if (!folder.isValid()) return Failure{folder.errorString()};
  const QString input = QDir(folder.path()).absoluteFilePath("workbook.xml");
  QFile output(QDir(folder.path()).absoluteFilePath("workbook.xls"));
  if (const Status written = ReplaceFile(input, xml); !written) return written.Error();

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");  // Formats and widths in the file are not regional.
  process.setProcessEnvironment(environment);
  process.start(converter, {"-I", "Gnumeric_Excel:excel_xml", "-T", "Gnumeric_Excel:excel_biff8",
                            input, output.fileName()});
  // False also when the program could not be started. The error is copied before `kill`, which
  // would replace it with that of a crash; the second wait lets the process end before its folder
  // is removed.
  if (!process.waitForFinished(TimeLimitMilliseconds)) {
    const Failure failure{"ssconvert: " + process.errorString()};
    process.kill();
    process.waitForFinished();
    return failure;
  }
  // An exit code of 0 is not enough: a missing or empty output file also counts as a failure.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
      !output.open(QIODevice::ReadOnly) || output.size() == 0) {
    return Failure{"ssconvert wrote no workbook. " + process.readAllStandardError().trimmed()};
  }
  return output.readAll();
}

/// What the open workbooks share.
struct Session {
  QString Converter;
  // One clipboard for the whole application, so cells copied in one workbook can be pasted into
  // another.
  WorkbookCells Clipboard;
};

class OpenWorksheet : public Worksheet {
 public:
  OpenWorksheet(Session& session, WorksheetData data) : Data(std::move(data)), Shared(session) {}

  QString Name() const override { return Data.Name; }
  void SetName(const QString& name) override { Data.Name = name; }
  void CopyUsedRange() override { Shared.Clipboard = Data.Cells; }
  // Replaces all cells, with their styles and formulas; the sheet's name, column widths and hidden
  // rows stay.
  void PasteSpecial() override { Data.Cells = Shared.Clipboard; }
  bool RowHidden(int row) const override { return Data.HiddenRows.contains(row); }
  void HideRow(int row) override { Data.HiddenRows << row; }
  bool ColumnHidden(int column) const override { return Data.HiddenColumns.contains(column); }
  void HideColumn(int column) override { Data.HiddenColumns << column; }

  void AutoFit(int column) override {
    // Measured large, because small sizes are rounded to the screen's pixels.
    constexpr int enlargement = 10;
    // Whoever opens the workbook may see it in a wider typeface.
    constexpr double reserve = 1.2;
    QFont font(WorkbookFont);
    font.setPixelSize(WorkbookFontPoints * enlargement);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const auto& row : std::as_const(Data.Cells)) {
      const WorkbookCell cell = row.value(column);
      // 1234567 is measured as 1,234,567, so that its separators have room too.
      const QString shown = cell.Type == "Number"
                                ? QLocale(QLocale::English).toString(cell.Data.toLongLong())
                                : cell.Data;
      widest = qMax(widest, metrics.horizontalAdvance(shown));
    }
    // A text 600 pixels wide at the enlarged size needs 60 points, and gets 1.2 * 600 / 10 = 72.
    Data.ColumnWidths[column] = reserve * widest / enlargement;
  }

  void AlignRight(int row, int firstColumn, int lastColumn) override {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      // Cells that do not exist yet are created here, and later written without data but with the
      // style.
      Data.Cells[row][column].Style.HorizontalAlignment = "Right";
    }
  }

  WorksheetData Data;

 private:
  Session& Shared;
};

class OpenedWorkbook : public Workbook {
 public:
  OpenedWorkbook(Session& session, const QList<WorksheetData>& sheets) : Shared(session) {
    for (const WorksheetData& sheet : sheets) Sheets.emplace_back(session, sheet);
  }

  Worksheet& FirstWorksheet() override { return Sheets.front(); }

  Worksheet& AddWorksheet() override {
    // The new sheet becomes the one that `FirstWorksheet` returns. Its number is taken before it
    // is added: with three sheets it is Sheet4.
    return Sheets.emplace_front(Shared, WorksheetData{QString("Sheet%1").arg(Sheets.size() + 1)});
  }

  void DeleteWorksheet(const QString& name) override {
    Sheets.remove_if([&name](const OpenWorksheet& sheet) { return sheet.Name() == name; });
  }

  Status SaveAs(const QString& path) override {
    QList<WorksheetData> sheets;
    for (const OpenWorksheet& sheet : Sheets) sheets << sheet.Data;
    // `path` is touched only after the conversion has succeeded, so a failed one leaves an earlier
    // file there as it was.
    const Result<QByteArray> binary =
        ConvertToBinary(Shared.Converter, WriteSpreadsheetXml(sheets));
    return binary ? ReplaceFile(path, *binary) : binary.Error();
  }

 private:
  Session& Shared;
  // A list, because callers hold references to worksheets, and these must survive adding or
  // deleting others.
  std::list<OpenWorksheet> Sheets;
};

class RunningApplication : public SpreadsheetApplication {
 public:
  explicit RunningApplication(const QString& converter) : Shared{converter} {}

  std::unique_ptr<Workbook> AddWorkbook() override {
    return std::make_unique<OpenedWorkbook>(
        Shared, QList<WorksheetData>{{"Sheet1"}, {"Sheet2"}, {"Sheet3"}});
  }

  Result<std::unique_ptr<Workbook>> OpenWorkbook(const QString& path) override {
    QFile file(path);
    const auto sheets =
        file.open(QIODevice::ReadOnly) ? ReadSpreadsheetXml(file) : Failure{file.errorString()};
    if (!sheets) return Failure{path + ": " + sheets.Error().Reason, CannotOpenCode};
    return std::make_unique<OpenedWorkbook>(Shared, *sheets);
  }

 private:
  Session Shared;
};

}  // namespace

Result<std::unique_ptr<SpreadsheetApplication>> GnumericProgram::Start() {
  const QString converter = QStandardPaths::findExecutable("ssconvert");
  if (converter.isEmpty()) {
    return Failure{"The spreadsheet program Gnumeric (ssconvert) is not installed.",
                   NotInstalledCode};
  }
  return std::make_unique<RunningApplication>(converter);
}

}  // namespace parvenzo
