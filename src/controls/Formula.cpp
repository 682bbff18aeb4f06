/*
 * Reads, writes and shifts the formulas of the sheets. Parse has a scanner take one token after
 * another off the front of the text, and Text writes the terms back in one fixed spelling. A
 * formula is a chain of cells and SUM blocks joined by minus signs alone.
 */
#include "controls/Formula.h"

#include <QStringView>

namespace parvenzo {
namespace {

/// Takes the pieces of a formula off the front of its text.
class FormulaScanner {
 public:
  explicit FormulaScanner(QStringView text) : Rest(text.trimmed()) {}

  bool AtEnd() const { return Rest.isEmpty(); }

  bool Take(QStringView token) {
    if (!Rest.startsWith(token)) return false;
    // Trimming after each token allows spaces between tokens, but not inside one such as `SUM(`.
    Rest = Rest.sliced(token.size()).trimmed();
    return true;
  }

  bool TakeTerm(Formula::Term& term) {
    term.IsSum = Take(u"SUM(");
    if (!TakeReference(term.First)) return false;
    term.Last = term.First;
    return !term.IsSum || (Take(u":") && TakeReference(term.Last) && Take(u")"));
  }

 private:
  bool TakeReference(Formula::Reference& cell) {
    return Take(u"R") && TakeIndex(cell.Row) && Take(u"C") && TakeIndex(cell.Column);
  }

  bool TakeIndex(int& index) {
    const QStringView digits(Rest.begin(),
                             std::ranges::find_if_not(Rest, [](QChar c) { return c.isDigit(); }));
    // Missing digits and a number too large for an int both give 0, which the check below refuses.
    index = digits.toInt();
    return Take(digits) && index > 0;
  }

  QStringView Rest;
};

QString TextOf(Formula::Reference cell) {
  return CellFormula(cell.Row, cell.Column);
}

}  // namespace

std::optional<Formula> Formula::Parse(const QString& text) {
  Formula formula;
  FormulaScanner scanner(text);
  Term term;
  do {
    if (!scanner.TakeTerm(term)) return std::nullopt;
    formula.Operands << term;
    // The sign is kept for the next round, as TakeTerm leaves it alone. In `R8C3 - R13C3` it marks
    // the second term; a minus at the end fails for want of a term.
    term.Subtracted = scanner.Take(u"-");
  } while (term.Subtracted);
  return scanner.AtEnd() ? std::optional(formula) : std::nullopt;
}

QString Formula::Text() const {
  QString text;
  for (const Term& term : Operands) {
    if (term.Subtracted) text += " - ";
    text += term.IsSum ? QString("SUM(%1:%2)").arg(TextOf(term.First), TextOf(term.Last))
                       : TextOf(term.First);
  }
  return text;
}

void Formula::FollowInsertedRows(int row, int count) {
  for (Term& term : Operands) {
    // Two rows inserted before row 6 turn rows 5 to 7 into 5 to 9. Inserted before row 5 they move
    // the whole range to 7 to 9, and before row 8 they leave it as it is.
    if (term.First.Row >= row) term.First.Row += count;
    if (term.Last.Row >= row) term.Last.Row += count;
  }
}

QString CellFormula(int row, int column) {
  return QString("R%1C%2").arg(row).arg(column);
}

QString SumFormula(int firstRow, int lastRow, int column) {
  return "SUM(" + CellFormula(firstRow, column) + ":" + CellFormula(lastRow, column) + ")";
}

QString DifferenceFormula(int rowA, int rowB, int column) {
  return CellFormula(rowA, column) + " - " + CellFormula(rowB, column);
}

}  // namespace parvenzo
