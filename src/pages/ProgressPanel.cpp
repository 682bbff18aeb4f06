/*
 * Lays out the caption and bar, and moves the bar by a timer that runs only while the panel is
 * visible.
 */
#include "pages/ProgressPanel.h"

#include <QGridLayout>

#include "controls/Widgets.h"

namespace parvenzo {

ProgressPanel::ProgressPanel(QLabel* caption, QWidget* picture)
    : Bar(Named(new QProgressBar, "ProgressBar1")), SweepTimer(Named(new QTimer(this), "Timer1")) {
  setFrameShape(StyledPanel);
  setAutoFillBackground(true);
  Bar->setTextVisible(false);
  Bar->setMinimumWidth(280);
  Bar->setValue(0);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(24, 20, 24, 20);
  layout->setHorizontalSpacing(16);
  if (picture) layout->addWidget(picture, 0, 0, 2, 1);
  layout->addWidget(caption, 0, 1);
  layout->addWidget(Bar, 1, 1);

  SweepTimer->setInterval(250);
  connect(SweepTimer, &QTimer::timeout, this, &ProgressPanel::Sweep);
}

void ProgressPanel::Sweep() {
  const int next = Bar->value() + 10;
  // With the bar's default range it goes 90, 100, and then 0 because 110 is too much: eleven steps
  // of 250 ms, or 2.75 seconds a sweep.
  Bar->setValue(next > Bar->maximum() ? 0 : next);
}

}  // namespace parvenzo
