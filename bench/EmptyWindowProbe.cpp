// The yardstick for start-up: a program that shows one empty window and ends.

#include "Probe.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  const Probe probe("Empty");
  QWidget window;
  window.setObjectName("Empty");
  window.show();
  return QApplication::exec();
}
