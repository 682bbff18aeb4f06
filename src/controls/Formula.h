#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace parvenzo {

/// Sums and differences of cells and ranges, with absolute R1C1 references: `R8C3 - R13C3`,
/// `SUM(R5C3:R7C3)`.
class Formula {
 public:
  struct Reference {
    int Row = 0;
    int Column = 0;
  };

  /// One cell, or the block from `First` to `Last`.
  struct Term {
    bool Subtracted = false;
    bool IsSum = false;
    Reference First;
    Reference Last;
  };

  static std::optional<Formula> Parse(const QString& text);

  const QList<Term>& Terms() const { return Operands; }
  QString Text() const;

  /// Keeps the references on their cells when `count` rows are inserted before `row`. A range that
  /// spans the place grows.
  void FollowInsertedRows(int row, int count);

 private:
  QList<Term> Operands;
};

/// The texts of the formulas that the sheets use.
QString CellFormula(int row, int column);
QString SumFormula(int firstRow, int lastRow, int column);
QString DifferenceFormula(int rowA, int rowB, int column);

}  // namespace parvenzo
