/*
 * Adds up the ticked accounts and a typed adjustment to give the beginning balance. Cash_GridReady
 * lists the accounts, and from then on each tick or adjustment is tested with BalanceFits before
 * it is kept. What fits goes into App.Data and RecalcSummary shows the result; what does not is
 * put back, and ExplainLimit tells the user why. The grid and the stored flags must therefore
 * change together, which is the task of SetTick.
 */
#include "pages/BegBal.h"

#include <limits>

#include "controls/Widgets.h"
#include "core/Help.h"

namespace parvenzo {
namespace {

enum Column { CheckColumn, AccountColumn, BalanceColumn };

QList<GridColumn> Columns() {
  return {{"", CellKind::CheckBox, 25},
          {" Account", CellKind::Text, 150, /*ReadOnly=*/true},
          {" Balance", CellKind::Number, 75, /*ReadOnly=*/true}};
}

}  // namespace

// Total and the two labels are made in the initializer list because MakeSummary, called while the
// body is being set, already places them.
BegBal::BegBal(State& state)
    : GridPage(state, PageNumber::BegBal, "info_beg_balance", Columns()),
      CurrentBalanceLabel(MakeLabel("BegBal")),
      Total(Named(new AmountBox(App.Formats, AmountBox::Unreadable::KeepsAmount), "Total")),
      EndBal(MakeLabel("EndBal")) {
  SetGridBody({
      .Introduction =
          MakeParagraph("Label1",
                        "Check each account you want to use for calculating your "
                        "beginning balance, then enter any adjustments to the balance."),
      .GridCaption = "Account Information",
      .Links = {{"Understand how the beginning balance is used", HelpAddress("info_beg_balance")},
                {"Calculate the beginning balance ", HelpAddress("task_creating_beg_balance")},
                {"Decide which accounts to use", HelpAddress("inf_beg_bal_use")}},
      .Summary = MakeSummary(),
      .TabStops = {&Cash, Total},
  });
  connect(&Cash, &Grid::KeyPress, this, &BegBal::Cash_KeyPress);
  connect(&Cash, &Grid::CheckChanged, this, &BegBal::Cash_CheckChanged);
  connect(Total, &AmountBox::AmountChanged, this, &BegBal::StoreAdjustment);
  connect(Total, &AmountBox::EnterPressed, this, [this] { NextButton->setFocus(); });
  connect(Total, &AmountBox::Refused, this, &BegBal::Beep);
}

QWidget* BegBal::MakeSummary() {
  QGroupBox* frame = MakeFrame("Frame1", "Beginning Balance Summary");
  QLabel* resultCaption = MakeLabel("Label4", "Adjusted Beginning Balance:");
  ScaleFont(*resultCaption, 1, QFont::Bold);
  ScaleFont(*EndBal, 1, QFont::Bold);
  for (QLabel* figure : {CurrentBalanceLabel, EndBal}) {
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Measured in the font of EndBal after it has become bold, so this has to follow the scaling
  // above.
  Total->setFixedWidth(EndBal->fontMetrics().horizontalAdvance("-00,000,000,000 "));

  auto* layout = new QGridLayout(frame);
  layout->setHorizontalSpacing(24);
  layout->addWidget(MakeLabel("Label2", "Current Balance:"), 0, 0);
  layout->addWidget(CurrentBalanceLabel, 0, 1);
  layout->addWidget(MakeLabel("Label3", "Adjust Balance:"), 1, 0);
  layout->addWidget(Total, 1, 1);
  layout->addWidget(resultCaption, 2, 0);
  layout->addWidget(EndBal, 2, 1);
  layout->setColumnStretch(2, 1);
  return frame;
}

void BegBal::Cash_GridReady() {
  const Table<AccountRecord>& accounts = App.Data.HostAccounts;
  // Bank accounts come first, in slot order, and the account for undeposited funds goes last.
  for (int slot = 0; slot < TableCapacity; ++slot) {
    if (!accounts[slot].IsFree() && accounts[slot].IsBank()) AddAccount(slot);
  }
  if (const auto slot = UndepositedFundsSlot(accounts)) AddAccount(*slot);
  Cash.ApplyCursor(0);
  Total->SetAmount(App.Data.Project.AdjustBalance);

  // The host's balances may have grown since the ticks were made.
  if (BalanceFits()) return;
  // Unticks from the bottom up until the sum fits. Were the limit 100, ticked balances of 60, 30
  // and 20 without an adjustment would lose the 20 and stop at 90. The loop ends by the first row
  // at the latest, since then only the stored adjustment is left, which is a Money already.
  for (int row = Cash.LastRow(); !BalanceFits(); --row) SetTick(row, false);
  ExplainLimit("Accounts have been unchecked to keep it there.");
}

void BegBal::AddAccount(int slot) {
  const AccountRecord& account = App.Data.HostAccounts[slot];
  const int row = Cash.AddRow();
  Cash.SetCellChecked(row, CheckColumn, account.UseForBeginningBalance);
  Cash.SetCellText(row, AccountColumn, account.ShortName.Text());
  Cash.SetCellValue(row, BalanceColumn, account.TotalBalance);
  // Slots without a listed account are skipped, so rows and slots differ: banks in slots 0 and 3
  // become rows 0 and 1. SetTick finds its account through this number.
  Cash.Cells().SetRowData(row, slot);
}

void BegBal::SetTick(int row, bool ticked) {
  Cash.SetCellChecked(row, CheckColumn, ticked);
  App.Data.HostAccounts[Cash.Cells().RowData(row)].UseForBeginningBalance = ticked;
}

void BegBal::Cash_KeyPress(QChar character) {
  if (character != u' ') return;
  const int row = Cash.ActiveRow();
  Cash.SetCellChecked(row, CheckColumn, !Cash.CellChecked(row, CheckColumn));
  // Toggling the cell changes the grid alone; the limit is tested and the flag stored in the
  // handler.
  Cash_CheckChanged(row);
}

void BegBal::Cash_CheckChanged(int row) {
  // The grid shows the new tick by now, while the account still has the old flag. BalanceFits
  // reads the grid, so it judges the new state.
  const bool wanted = Cash.CellChecked(row, CheckColumn);
  const bool fits = BalanceFits();
  // A tick that does not fit is reversed in the grid, which brings back the balance from before.
  SetTick(row, fits ? wanted : !wanted);
  RecalcSummary();
  if (!fits) ExplainLimit("The account was left as it was.");
}

void BegBal::StoreAdjustment() {
  Money& stored = App.Data.Project.AdjustBalance;
  // Total holds the new amount here and the project the last accepted one, which is what a refused
  // entry returns to.
  if (BalanceFits()) {
    stored = Total->Amount();
    RecalcSummary();
  } else {
    Total->SetAmount(stored);
    ExplainLimit("The adjustment was left as it was.");
  }
}

void BegBal::RecalcSummary() {
  ProjectHeader& project = App.Data.Project;
  // There is no value to take when the sum is out of range, and value() would throw. Ticks and
  // adjustment must have been found to fit before this is called.
  project.AdjustedBeginningBalance = ToMoney(CurrentBalance() + project.AdjustBalance).value();
  CurrentBalanceLabel->setText(App.Formats.FormatAmount(CurrentBalance()) + u' ');
  EndBal->setText(App.Formats.FormatAmount(project.AdjustedBeginningBalance) + u' ');
}

qint64 BegBal::CurrentBalance() const {
  // Summed as qint64, so that a total beyond the range of Money can still be formed and then
  // refused by ToMoney.
  qint64 sum = 0;
  for (int row = 0; row < Cash.RowCount(); ++row) {
    if (Cash.CellChecked(row, CheckColumn)) sum += Cash.CellAmount(row, BalanceColumn);
  }
  return sum;
}

bool BegBal::BalanceFits() const {
  return ToMoney(CurrentBalance() + Total->Amount()).has_value();
}

void BegBal::ExplainLimit(const QString& consequence) {
  using Limits = std::numeric_limits<Money>;
  const QString text = QString("The adjusted beginning balance must stay between %1 and %2. %3")
                           .arg(App.Formats.FormatAmount(Limits::min()),
                                App.Formats.FormatAmount(Limits::max()), consequence);
  App.Desk.Messages.Show({.Text = text, .Icon = MessageIcon::Exclamation});
}

}  // namespace parvenzo
