#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "controls/GridModel.h"

namespace parvenzo {

/// Paints a `Grid`'s cells and makes their editors. The grid itself decides when an edit ends.
class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  GridDelegate(QAbstractItemView& view, const GridModel& model);

  /// The part of a cell with a drop-down list that opens it.
  static QRect ArrowArea(const QRect& cell);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 signals:
  void EditorCreated(QLineEdit* editor) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* /*editor*/, QEvent* /*event*/) override { return false; }

 private:
  QRect TextArea(const QRect& cell, int column) const;

  QAbstractItemView& View;
  const GridModel& Model;
};

}  // namespace parvenzo
