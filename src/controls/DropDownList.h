#pragma once

#include <QTreeWidget>

namespace parvenzo {

/// The list that drops down from a grid cell. It deletes itself when it closes.
class DropDownList : public QTreeWidget {
  Q_OBJECT

 public:
  /// `items` are in the form of `GridColumn::ComboItems`.
  DropDownList(const QStringList& items, QWidget* parent);

  /// Opens below `cell`, given in screen coordinates, on the item whose cell text is `current`.
  void Open(const QRect& cell, const QString& current);

 signals:
  void Chosen(int index, const QString& cellText);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(QTreeWidgetItem* item);
};

}  // namespace parvenzo
