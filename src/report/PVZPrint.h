/*
 * Declares a modal dialog whose list and copies box are created with the object and come to belong
 * to the window once the constructor has laid them out.
 */
#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "core/State.h"
#include "report/ModalWindow.h"

namespace parvenzo {

/// The print dialog. It leaves its answer in `State::Printing`.
class PVZPrint : public ModalWindow {
 public:
  PVZPrint(State& state, const QList<Printer>& printers, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListPrinters(const QList<Printer>& printers);
  void AcceptChoice();
  Decimal TypedCopies() const;

  // Held by reference, so the state must outlive the dialog.
  State& App;
  QListWidget* PrinterChoice = new QListWidget;
  QLineEdit* Copies = new QLineEdit("1");
};

}  // namespace parvenzo
