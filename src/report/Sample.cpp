#include "report/Sample.h"

#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

constexpr QSize PictureSize(542, 564);

/// Scrolls by a tenth of its range for an arrow, and by a quarter for a page.
class PictureArea : public QScrollArea {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    QScrollBar& bar = *verticalScrollBar();
    bar.setSingleStep(qMax(bar.maximum() / 10, 1));
    bar.setPageStep(qMax(bar.maximum() / 4, 1));
  }
};

}  // namespace

Sample::Sample(QWidget& page) : ModalWindow("Sample", &page) {
  setWindowTitle("Sample - Parvenzo");

  QLabel* picture = MakeLabel("Picture1");
  picture->setPixmap(
      QIcon(":/parvenzo/pictures/sample.gif").pixmap(PictureSize, page.devicePixelRatio()));
  picture->setFixedSize(PictureSize);
  auto* area = new PictureArea;
  area->setWidget(picture);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->verticalScrollBar()->setObjectName("VScroll1");

  QPushButton* closeButton = MakeButton("Command1", "Close");
  QWidget* toolbar = MakeToolbar({closeButton});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(area);
  layout->addWidget(toolbar);

  const int wholeHeight = PictureSize.height() + toolbar->sizeHint().height();
  const bool fits = wholeHeight < page.height();
  area->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
  setFixedSize(PictureSize.width() + (fits ? 0 : area->verticalScrollBar()->sizeHint().width()),
               fits ? wholeHeight : page.height());

  area->setFocus();
  closeButton->setDefault(true);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace parvenzo
