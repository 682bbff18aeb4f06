#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace parvenzo {

/// While it lives, the second half of a double click is dropped when the first half has put
/// something else under the pointer: the next page's button, or the row behind a drop-down list.
class DoubleClickGuard : public QObject {
 public:
  DoubleClickGuard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsStrayPress(const QMouseEvent& press);

  struct Press {
    QPointer<QWidget> Target;
    QPoint Place;
    quint64 Time;
  };
  std::optional<Press> Previous;
  bool Dropping = false;
};

}  // namespace parvenzo
