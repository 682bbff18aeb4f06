#pragma once

#include <QEventLoop>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "component/Component.h"

namespace tallymoor {

/// The host's embedded browser: one window that shows one of Parvenzo's pages at a time.
///
/// A request to navigate or to close only makes the window's own event loop return. That cannot
/// happen while a handler of the page is running, not even one that yields or shows a modal window,
/// so a page always outlives its handlers.
class BrowserWindow : public QWidget, public parvenzo::Host {
 public:
  using NewProcessor = parvenzo::Result<std::unique_ptr<parvenzo::HostRequestProcessor>>;

  /// `hostTitle` follows the page's title in the title bar.
  BrowserWindow(QString hostTitle, const parvenzo::Desktop& desktop,
                std::function<NewProcessor()> createProcessor);
  ~BrowserWindow() override;

  /// Shows the window and asks for Parvenzo's start page.
  void OpenStartPage();

  /// Runs until the window has been closed.
  void Run();

  /// Replaces or closes the page as has been asked; false once the window is closed. `Run` calls
  /// it, and so may whoever runs the events in its place, but never from within a handler.
  bool CarryOutRequests();

  /// Cancels any open dialogs, and then ends the page in the ordinary way.
  void RequestClose();

  /// For a process that is ending and will not return to the event loop: has the page store itself
  /// and the project saved at once, whatever handler is running, and destroys nothing.
  void Abandon();

  parvenzo::Status Outcome() const { return Parvenzo.Outcome(); }

  /// Null before the first page and after the last.
  QWidget* CurrentPage() const { return Page ? &Page->Widget() : nullptr; }

  QString ProgramFolder() const override;
  QString LocationURL() const override { return Location; }
  void NavigateTo(const QString& address) override;
  NewProcessor CreateRequestProcessor() override { return CreateProcessor(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenPage(const QString& address);
  void EndPage();

  const QString HostTitle;
  parvenzo::HelpViewer& Help;
  const std::function<NewProcessor()> CreateProcessor;
  parvenzo::Component Parvenzo;
  std::unique_ptr<parvenzo::UserDocument> Page;
  QString Location;
  QGridLayout* const Viewport = new QGridLayout(this);

  QEventLoop Loop;
  std::optional<QString> RequestedAddress;
  bool CloseRequested = false;
  QTimer DialogCanceller;
};

}  // namespace tallymoor
