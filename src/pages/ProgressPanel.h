#pragma once

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace parvenzo {

/// A caption over a bar that sweeps for as long as the panel is shown.
class ProgressPanel : public QFrame {
 public:
  /// `picture`, if any, stands to the left.
  explicit ProgressPanel(QLabel* caption, QWidget* picture = nullptr);

  /// From 0 to 100.
  void SetProgress(int value) { Bar->setValue(value); }

 protected:
  void showEvent(QShowEvent* /*event*/) override { SweepTimer->start(); }
  void hideEvent(QHideEvent* /*event*/) override { SweepTimer->stop(); }

 private:
  void Sweep();

  QProgressBar* Bar;
  QTimer* SweepTimer;
};

}  // namespace parvenzo
