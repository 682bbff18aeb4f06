#pragma once

#include <QAbstractScrollArea>

#include "controls/SheetPainter.h"

namespace parvenzo {

/// Shows a sheet, read-only, as wide as the view. The heading rows stay put while the rest scrolls.
class SheetView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  SheetView();

  /// Both must outlive the view, unchanged.
  void ShowSheet(const Sheet& sheet, const RegionalFormats& formats);

  const Sheet* ShownSheet() const { return Shown; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Arrange();

  const Sheet* Shown = nullptr;
  std::optional<SheetPainter> Painter;
  /// Where each row begins, and where the last one ends.
  std::vector<int> RowEdges;
};

}  // namespace parvenzo
