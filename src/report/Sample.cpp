/*
 * Builds a fixed-size window that shows a picture above a toolbar with a close button. The scroll
 * area moves nothing by itself: the value of its vertical bar is passed to the picture, which
 * slides upward inside the viewport. The window's height is settled first, and the bar's range and
 * steps follow from it.
 */
#include "report/Sample.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QScrollBar>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

constexpr QSize PictureSize(542, 564);

}  // namespace

Sample::Sample(QWidget& page) : ModalWindow("Sample", &page) {
  setWindowTitle("Sample - Parvenzo");

  QLabel* picture = MakeLabel("Picture1");
  picture->setPixmap(
      QIcon(":/parvenzo/pictures/sample.gif").pixmap(PictureSize, page.devicePixelRatio()));
  picture->setFixedSize(PictureSize);
  auto* area = new QAbstractScrollArea;
  picture->setParent(area->viewport());
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QScrollBar* bar = Named(area->verticalScrollBar(), "VScroll1");
  connect(bar, &QScrollBar::valueChanged, picture, [picture](int top) { picture->move(0, -top); });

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
  setFixedSize(PictureSize.width() + (fits ? 0 : bar->sizeHint().width()),
               fits ? wholeHeight : page.height());
  // Must come after setFixedSize, because height() is read here. With a toolbar 36 high and a page
  // 400 high, 564 + 36 - 400 gives a range of 200, a single step of 20 and a page step of 50.
  bar->setRange(0, wholeHeight - height());
  bar->setSingleStep(qMax(bar->maximum() / 10, 1));
  bar->setPageStep(qMax(bar->maximum() / 4, 1));

  area->setFocus();
  closeButton->setDefault(true);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace parvenzo
