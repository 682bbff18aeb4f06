/*
 * Splits the codes of a header or footer into lines of runs, each with a single look and place.
 * One pass takes codes and characters off the front of `rest` while `run` gathers text.
 */
#include "controls/PrintCodes.h"

namespace parvenzo {

QList<PrintLine> ParsePrintCodes(const QString& codes, int page) {
  QList<PrintLine> lines(1);
  PrintRun run;
  QStringView rest = codes;

  const auto take = [&rest](QStringView code) {
    const bool found = rest.startsWith(code);
    if (found) rest = rest.sliced(code.size());
    return found;
  };
  const auto endRun = [&] {
    if (!run.Text.isEmpty()) lines.last() << run;
    // Only the text is cleared; font, size, weight and place carry on, even into a new line.
    run.Text.clear();
  };
  // A code that changes the look or the place ends the run before it.
  const auto takeSwitch = [&](QStringView code) { return take(code) && (endRun(), true); };
  const auto takeArgument = [&rest] {
    const qsizetype quote = rest.indexOf(u'"');
    const QStringView argument = rest.left(quote);
    // Without a closing quote the argument is all that remains, and parsing ends.
    rest = quote < 0 ? QStringView() : rest.sliced(quote + 1);
    return argument.toString();
  };

  // For page 3, "Page /p/rEnd" gives "Page 3" on the left and "End" on the right.
  while (!rest.isEmpty()) {
    // Both slashes go at once, so "//n" prints "/n" and starts no line.
    if (take(u"//")) {
      run.Text += u'/';
    } else if (take(u"/p")) {
      run.Text += QString::number(page);
    } else if (takeSwitch(u"/fn\"")) {
      run.FontName = takeArgument();
    } else if (takeSwitch(u"/fz\"")) {
      run.Points = takeArgument().toDouble();
    } else if (takeSwitch(u"/fb1")) {
      run.Bold = true;
    } else if (takeSwitch(u"/l")) {
      run.Place = Qt::AlignLeft;
    } else if (takeSwitch(u"/c")) {
      run.Place = Qt::AlignHCenter;
    } else if (takeSwitch(u"/r")) {
      run.Place = Qt::AlignRight;
    } else if (takeSwitch(u"/n")) {
      lines.emplaceBack();
    } else {
      // An unknown code such as "/x" is printed, slash included.
      run.Text += rest.front();
      rest = rest.sliced(1);
    }
  }
  // No switch follows the last run to end it.
  endRun();
  return lines;
}

QString EscapePrintCodes(QString text) {
  return text.replace(u'/', "//");
}

}  // namespace parvenzo
