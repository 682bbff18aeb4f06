#include "host/BrowserWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace tallymoor {
namespace {

constexpr QSize OpeningSize(1000, 660);
constexpr QSize SmallestSize(840, 560);

void CancelTopDialog() {
  QWidget* top = QApplication::activePopupWidget();
  if (!top) top = QApplication::activeModalWidget();
  if (top) top->close();
}

}  // namespace

BrowserWindow::BrowserWindow(QString hostTitle, const parvenzo::Desktop& desktop,
                             std::function<NewProcessor()> createProcessor)
    : HostTitle(std::move(hostTitle)),
      Help(desktop.Help),
      CreateProcessor(std::move(createProcessor)),
      Parvenzo(*this, desktop) {
  const QSize room = screen()->availableSize();
  // As the layout's minimum rather than the window's, so that a page can still ask for more.
  Viewport->setContentsMargins({});
  Viewport->setColumnMinimumWidth(0, SmallestSize.boundedTo(room).width());
  Viewport->setRowMinimumHeight(0, SmallestSize.boundedTo(room).height());
  resize(OpeningSize.boundedTo(room));
  // Dialogs close one by one, and the handler behind one may still open another.
  DialogCanceller.setInterval(20);
  DialogCanceller.callOnTimeout(CancelTopDialog);
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::OpenStartPage() {
  NavigateTo(Parvenzo.StartAddress());
}

void BrowserWindow::Run() {
  while (CarryOutRequests()) {
    // The loop refuses to run once the application itself has been told to quit.
    if (Loop.exec() < 0) RequestClose();
  }
}

bool BrowserWindow::CarryOutRequests() {
  // Navigation goes first. A page that has asked for another does not save the project when it
  // ends, and leaves that to its successor.
  while (RequestedAddress) OpenPage(*std::exchange(RequestedAddress, std::nullopt));
  if (!CloseRequested) return true;

  DialogCanceller.stop();  // The user must get to read it if the project cannot be saved.
  EndPage();
  hide();
  return false;
}

void BrowserWindow::RequestClose() {
  CloseRequested = true;
  DialogCanceller.start();
  Loop.quit();
}

void BrowserWindow::Abandon() {
  if (!Page) return;
  // A page that has asked for another leaves the saving to the next one to end: here, itself.
  if (RequestedAddress) Page->UserDocument_Terminate();
  Page->UserDocument_Terminate();
}

QString BrowserWindow::ProgramFolder() const {
  return QCoreApplication::applicationDirPath();
}

void BrowserWindow::NavigateTo(const QString& address) {
  if (address == parvenzo::CloseBrowserAddress) {
    RequestClose();
  } else if (address.startsWith(parvenzo::HelpAddressPrefix)) {
    Help.ShowTopic("tools_n.chm", "parvenzo/" + address.mid(parvenzo::HelpAddressPrefix.size()));
  } else {
    RequestedAddress = address;
    Loop.quit();
  }
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  RequestClose();
}

void BrowserWindow::OpenPage(const QString& address) {
  std::unique_ptr<parvenzo::UserDocument> next = Parvenzo.CreatePage(address);
  if (!next) return;
  EndPage();
  Page = std::move(next);
  Location = address;

  QWidget& widget = Page->Widget();
  Viewport->addWidget(&widget, 0, 0);
  Page->UserDocument_Initialize();
  setWindowTitle(widget.windowTitle() + " - " + HostTitle);
  widget.show();
  show();
  Viewport->activate();
  Page->UserDocument_Show();
  Page->UserDocument_EnterFocus();
}

void BrowserWindow::EndPage() {
  if (!Page) return;
  Page->UserDocument_Terminate();
  // While the page is still whole: a control that loses the focus may call on it.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  Page.reset();
}

}  // namespace tallymoor
