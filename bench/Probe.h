#pragma once

#include <QApplication>
#include <QWidget>

#include <fstream>
#include <iostream>

/// Closes a program's window as soon as the widget of the given name has been painted, and prints
/// the process's peak memory in KiB when it is destroyed.
class Probe : public QObject {
 public:
  explicit Probe(QString widgetName) : WidgetName(std::move(widgetName)) {
    qApp->installEventFilter(this);
  }

  ~Probe() override {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    if (status >> word) std::cout << word;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == WidgetName) {
      QMetaObject::invokeMethod(static_cast<QWidget*>(watched)->window(), &QWidget::close,
                                Qt::QueuedConnection);
    }
    return false;
  }

 private:
  const QString WidgetName;
};
