#pragma once

#include <QLabel>

namespace parvenzo {

/// A link that wraps its caption, and shows red and framed while it has the focus. A click, Enter
/// or any character key follows it.
class HelpLink : public QLabel {
  Q_OBJECT

 public:
  HelpLink(const QString& caption, const QString& target);

  const QString LinkTarget;

 signals:
  void Click();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowFocus(bool focused);
};

}  // namespace parvenzo
