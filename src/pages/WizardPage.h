#pragma once

#include <QBoxLayout>
#include <QPushButton>
#include <QTabBar>

#include "pages/Page.h"

namespace parvenzo {

/// A page's place in the wizard. The numbers are stored, as `LastPage`.
enum class PageNumber : qint16 { Welcome = 1, BegBal, Receipts, Payments, AccPay, Adjust };

struct LinkDesign {
  QString Caption;
  QString Target;
};

/// The pattern of the wizard's pages: a banner, a body, five buttons and a strip of page tabs. Only
/// the adjustments page, which has no banner, shows the strip.
class WizardPage : public Page {
 public:
  void UserDocument_Initialize() override;
  void UserDocument_Show() override;
  void UserDocument_EnterFocus() override;
  void UserDocument_Terminate() override;

 protected:
  /// `helpTopic` is what the Help button shows.
  WizardPage(State& state, PageNumber number, QString helpTopic);

  /// Fills the room between banner and buttons. `tabStops` are its controls in the order of Tab.
  void SetBody(QLayout* body, const QWidgetList& tabStops);

  /// The links, one above the other. Call it before `SetBody`, which puts them in the tab order.
  QWidget* MakeHelpPanel(const QList<LinkDesign>& links, bool withHeading);

  /// Commits the edit in progress and puts the page's content into the project.
  virtual void SavePage() {}
  virtual void ShowPageHelp();
  virtual void HLink_Click(const QString& linkTarget);

  QWidget* const ButtonRow = new QWidget;
  QPushButton* const PreviousButton;
  QPushButton* const NextButton;
  QPushButton* const PreviewButton;
  QPushButton* const HelpButton;
  QPushButton* const CloseButton;

 private:
  /// Runs `action` on a click, unless the page is already being left.
  void OnClick(QPushButton* button, void (WizardPage::*action)());
  QList<QPushButton*> ButtonsFromTheLeft() const;
  void GoToPreviousPage();
  void GoToNextPage();
  void GoToNeighbour(int direction);
  void GoToTab(int index);
  void ShowReport();
  void CloseBrowser();

  const PageNumber Number;
  const QString HelpTopic;
  QTabBar* const PageTabs;
  QWidgetList HLink;
};

}  // namespace parvenzo
