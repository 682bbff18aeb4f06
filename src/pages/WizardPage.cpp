/*
 * Lays out the frame that the wizard's pages share and moves between them. A page's number picks
 * its entry in Tabs, which gives its key and caption, and its neighbours are found by stepping
 * through that table. A subclass builds its body, with a help panel if it wants one, and then
 * calls SetBody. App.NavigationBusy is state beyond the single page: Previous and Next set it when
 * a move starts, and a page that receives the focus clears it.
 */
#include "pages/WizardPage.h"

#include "controls/HelpLink.h"
#include "controls/Widgets.h"
#include "core/Help.h"
#include "pages/Banner.h"
#include "report/PVZReport.h"

namespace parvenzo {
namespace {

constexpr int Margin = 16;

struct Tab {
  QLatin1String Key;
  const char* Caption;
};

// The order must match PageNumber, since an entry is found by its number alone: Receipts is 3 and
// so has index 2.
constexpr Tab Tabs[] = {
    {PageKey::Welcome, "Welcome"},         {PageKey::BegBal, "Beginning Balance"},
    {PageKey::Receipts, "Cash Receipts"},  {PageKey::Payments, "Business Expenses"},
    {PageKey::AccPay, "Accounts Payable"}, {PageKey::Adjust, "Adjustments"},
};

int TabIndexOf(PageNumber number) {
  return static_cast<int>(number) - 1;
}

}  // namespace

WizardPage::WizardPage(State& state, PageNumber number, QString helpTopic)
    : Page(state, Tabs[TabIndexOf(number)].Key, Tabs[TabIndexOf(number)].Caption),
      PreviousButton(MakeButton("Command1", "Previou&s")),
      NextButton(MakeButton("Command2", "&Next")),
      PreviewButton(MakeButton("Command3", "Prev&iew Projection")),
      HelpButton(MakeButton("Command4", "Hel&p")),
      CloseButton(MakeButton("Command5", "Close")),
      Number(number),
      HelpTopic(std::move(helpTopic)),
      PageTabs(Named(new QTabBar(this), "TabStrip1")) {
  // Only the adjustments page has a tab for itself, so no other page leads there.
  const int lastTab = TabIndexOf(std::max(number, PageNumber::AccPay));
  // BegBal, for example, gives max(2, 5) = 5 and so five tabs, indices 0 to 4; Adjust gives 6 and
  // all six.
  for (int index = 0; index <= lastTab; ++index) PageTabs->addTab(Tabs[index].Caption);
  PageTabs->setCurrentIndex(TabIndexOf(number));
  PageTabs->setFocusPolicy(Qt::NoFocus);
  PageTabs->setExpanding(false);
  PageTabs->setVisible(number == PageNumber::Adjust);
  // Connected only now, because addTab and setCurrentIndex can emit currentChanged too, which
  // would navigate during construction.
  connect(PageTabs, &QTabBar::currentChanged, this, &WizardPage::GoToTab);

  PreviousButton->setEnabled(TabIndexOf(number) > 0);
  // AccPay has index 4, equal to its lastTab, so Next ends there; on Adjust both are 5.
  NextButton->setEnabled(TabIndexOf(number) < lastTab);
  NextButton->setDefault(NextButton->isEnabled());
  OnClick(PreviousButton, &WizardPage::GoToPreviousPage);
  OnClick(NextButton, &WizardPage::GoToNextPage);
  OnClick(PreviewButton, &WizardPage::ShowReport);
  OnClick(HelpButton, &WizardPage::ShowPageHelp);
  OnClick(CloseButton, &WizardPage::CloseBrowser);
}

// The flag is read at the click, not at connection. The host replaces a page only later, so a
// second click could otherwise start another move.
void WizardPage::OnClick(QPushButton* button, void (WizardPage::*action)()) {
  connect(button, &QPushButton::clicked, this, [this, action] {
    if (!App.NavigationBusy) (this->*action)();
  });
}

QList<QPushButton*> WizardPage::ButtonsFromTheLeft() const {
  QList buttons{PreviousButton, NextButton, PreviewButton, CloseButton, HelpButton};
  // Positions 3 and 4 are Close and Help; on the adjustments page Help comes first.
  if (Number == PageNumber::Adjust) buttons.swapItemsAt(3, 4);
  return buttons;
}

void WizardPage::SetBody(QLayout* body, const QWidgetList& tabStops) {
  auto* buttons = new QHBoxLayout(ButtonRow);
  buttons->setContentsMargins(Margin, 10, Margin, 10);
  buttons->addStretch();
  QWidgetList order;
  for (QPushButton* button : ButtonsFromTheLeft()) {
    buttons->addWidget(button);
    order << button;
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  if (Number == PageNumber::Adjust) {
    layout->addSpacing(Margin / 2);
    layout->addWidget(PageTabs);
  } else {
    layout->addWidget(Named(new Banner(windowTitle(), App.DisplayColors > 256), "Picture3"));
    body->setContentsMargins(Margin, 14, Margin, 14);
  }
  layout->addLayout(body, 1);
  layout->addWidget(MakeRule());
  layout->addWidget(ButtonRow);

  // From Next along the buttons, through the body and the links, and round to Previous.
  order = order.mid(1) + tabStops + HLink + order.first(1);
  for (int index = 1; index < order.size(); ++index) setTabOrder(order[index - 1], order[index]);
}

QWidget* WizardPage::MakeHelpPanel(const QList<LinkDesign>& links, bool withHeading) {
  auto* panel = Named(new QFrame, "Picture2");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins({});
  if (withHeading) {
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    // Measured in digit widths, so that the panel follows the size of the font.
    panel->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 27);
    layout->setContentsMargins(10, 10, 10, 10);
    QLabel* heading = MakeLabel("Label8", "How do I?");
    heading->setMargin(3);
    ScaleFont(*heading, 1.1, QFont::Bold);
    layout->addWidget(heading);
  }
  for (const LinkDesign& design : links) {
    auto* link = Named(new HelpLink(design.Caption, design.Target), "HLink");
    link->setWordWrap(withHeading);
    layout->addWidget(link, 0, withHeading ? Qt::Alignment() : Qt::AlignLeft);
    // HLink_Click is virtual, so a subclass can answer its own targets before help is asked for.
    connect(link, &HelpLink::Click, this, [this, link] { HLink_Click(link->LinkTarget); });
    HLink << link;
  }
  layout->addStretch();
  return panel;
}

void WizardPage::UserDocument_Initialize() {
  App.Data.Project.LastPage = static_cast<qint16>(Number);
}

void WizardPage::UserDocument_Show() {
  CheckStartedFromHost();
}

void WizardPage::UserDocument_EnterFocus() {
  App.CurrentPageHwnd = this;
  App.NavigationBusy = false;
  (NextButton->isEnabled() ? NextButton : PreviousButton)->setFocus();
}

// SavePage is virtual and must reach the subclass, which a call from this class's destructor would
// no longer do.
void WizardPage::UserDocument_Terminate() {
  SavePage();
  Page::UserDocument_Terminate();
}

void WizardPage::ShowPageHelp() {
  ShowHelp(App, HelpAddress(HelpTopic));
}

void WizardPage::HLink_Click(const QString& linkTarget) {
  ShowHelp(App, linkTarget);
}

void WizardPage::GoToPreviousPage() {
  GoToNeighbour(-1);
}

void WizardPage::GoToNextPage() {
  GoToNeighbour(+1);
}

// Disabled buttons keep the index in range: Previous is off at index 0 and Next at the last tab.
void WizardPage::GoToNeighbour(int direction) {
  App.NavigationBusy = true;
  GoToPage(Tabs[TabIndexOf(Number) + direction].Key);
}

// Tabs were added from index 0 in table order, so the strip's index is also the table's.
void WizardPage::GoToTab(int index) {
  GoToPage(Tabs[index].Key);
}

void WizardPage::ShowReport() {
  // Puts the page's current content into the project before the report is created.
  SavePage();
  App.PreviewCaller = objectName();
  PVZReport(App, *this).exec();
}

void WizardPage::CloseBrowser() {
  App.Tallymoor.NavigateTo(CloseBrowserAddress);
}

}  // namespace parvenzo
