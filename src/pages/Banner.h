#pragma once

#include <QWidget>

namespace parvenzo {

/// The band across the top of a wizard page, with the page's title.
class Banner : public QWidget {
 public:
  /// Without `highColor` it is drawn flat, for a display that cannot show a gradient.
  Banner(QString title, bool highColor);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QString Title;
  const bool HighColor;
};

}  // namespace parvenzo
