#pragma once

#include <QWidget>

namespace parvenzo {

/// The welcome page's picture: a coin over seven weeks' bars. The UK edition's coin is a pound.
class SidePicture : public QWidget {
 public:
  explicit SidePicture(bool ukEdition);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QString CoinFace;
};

}  // namespace parvenzo
