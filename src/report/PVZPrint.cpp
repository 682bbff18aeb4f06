/*
 * Lets the user pick a printer and a number of copies, and writes the answer into the shared print
 * settings. The constructor stores a cancelled answer first and only the Print button overwrites
 * it, so closing the window in another way counts as cancelling. The rows of the list carry
 * indexes into the caller's printer list, so the caller must look the choice up in that same list.
 */
#include "report/PVZPrint.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QTabWidget>

#include "controls/Widgets.h"

namespace parvenzo {
namespace {

/// The host's own printer, which is not for users.
constexpr QLatin1String InternalPrinter("Vantrel Internal Printer");
constexpr int PrinterIndexRole = Qt::UserRole;

}  // namespace

PVZPrint::PVZPrint(State& state, const QList<Printer>& printers, QWidget* owner)
    : ModalWindow("PVZPrint", owner), App(state) {
  App.Printing.PrintCancelled = true;
  App.Printing.PrintCopies = 1;
  setWindowTitle("Print");

  PrinterChoice->setObjectName("List1");
  PrinterChoice->setFixedSize(420, 140);
  QGroupBox* printerFrame = MakeFrame("Frame1", "Select Printer");
  (new QVBoxLayout(printerFrame))->addWidget(PrinterChoice);

  Copies->setObjectName("Copies");
  Copies->setMaxLength(3);
  Copies->setFixedWidth(56);
  Copies->installEventFilter(this);
  QGroupBox* copies = MakeFrame("Frame2", "Copies");
  auto* copiesRow = new QHBoxLayout(copies);
  copiesRow->addWidget(MakeLabel("Label3", "Number of Copies"));
  copiesRow->addWidget(Copies);
  copiesRow->addStretch();

  auto* panel = Named(new QWidget, "Picture1");
  auto* frames = new QVBoxLayout(panel);
  frames->addWidget(printerFrame);
  frames->addWidget(copies);
  if (App.AppThemed) SetPanelColor(*panel, App.PanelBackColor);
  auto* tabs = Named(new QTabWidget, "TabStrip1");
  tabs->addTab(panel, "General");
  // With a single tab there is nothing to switch to, so the tab bar stays out of the keyboard's
  // way.
  tabs->setFocusPolicy(Qt::NoFocus);

  QPushButton* printButton = MakeButton("Command1", "Print");
  QPushButton* cancelButton = MakeButton("Command2", "Cancel");
  QWidget* toolbar = MakeToolbar({printButton, cancelButton});
  toolbar->layout()->setContentsMargins({});
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(tabs);
  layout->addWidget(toolbar);

  CentreOnScreen();
  ListPrinters(printers);
  // Needs the filled list: when it has no rows, there is nothing to choose and Print stays
  // disabled.
  printButton->setEnabled(PrinterChoice->count() > 0);
  printButton->setDefault(true);
  PrinterChoice->setFocus();
  connect(printButton, &QPushButton::clicked, this, &PVZPrint::AcceptChoice);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PVZPrint::ListPrinters(const QList<Printer>& printers) {
  const Printer current = App.Desk.Printers.Current();
  for (int index = 0; index < printers.size(); ++index) {
    const Printer& printer = printers[index];
    if (printer.DeviceName == InternalPrinter) continue;
    auto* item = new QListWidgetItem(printer.DeviceName + ", " + printer.Port, PrinterChoice);
    // The row number would not do, because a skipped printer shifts it. With the internal printer
    // at index 1 of three, the last printer stands in row 1 but stores 2.
    item->setData(PrinterIndexRole, index);
    if (printer == current) PrinterChoice->setCurrentItem(item);
  }
}

void PVZPrint::AcceptChoice() {
  PrintSettings& settings = App.Printing;
  settings.PrintCancelled = false;
  // Without a selection value(0) is null, and SelectedPrinter keeps the value it had.
  if (const QListWidgetItem* chosen = PrinterChoice->selectedItems().value(0)) {
    settings.SelectedPrinter = chosen->data(PrinterIndexRole).toInt();
  }
  // Enter can press Print while the box still has the focus, before eventFilter has corrected its
  // text, so the range is enforced here again: -3 becomes 1, and 250 stays 250.
  settings.PrintCopies = static_cast<int>(std::clamp<qint64>(TypedCopies().Rounded(), 1, 999));
  accept();
}

Decimal PVZPrint::TypedCopies() const {
  return LeadingNumber(Copies->text().toStdString()).value_or(Decimal());
}

bool PVZPrint::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the event here, so the copies box never receives such a key. The cast is
  // valid only after the test of the event's type.
  if (event->type() == QEvent::KeyPress && IsStrayShortcut(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == Copies && event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    // Tab selects the text by itself. A click would undo the selection, so it comes afterwards.
    QMetaObject::invokeMethod(Copies, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  // A number between -1 and 1, such as 0.5, is replaced by 1 as soon as the box loses the focus.
  // Other values stay as typed until AcceptChoice clamps them.
  if (watched == Copies && event->type() == QEvent::FocusOut &&
      qAbs(TypedCopies().TenThousandths) < Decimal::Scale) {
    Copies->setText("1");
  }
  return ModalWindow::eventFilter(watched, event);
}

}  // namespace parvenzo
