/*
 * Fills the receipts grid from stored items or from a projection. A first visit with an empty grid
 * projects by weighted average; later the user's choice goes through `ChangeMethod`, which asks
 * before rows are lost, and `ApplyMethod`, which computes and then replaces them. The stored
 * `ProjectionMethod` is the truth: the combo box is set back to it after each attempt, whether
 * that worked or not. Totals and storing both read the grid's rows.
 */
#include "pages/Receipts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "controls/Widgets.h"
#include "core/Help.h"
#include "core/HostSession.h"
#include "core/ReceiptsProjection.h"
#include "core/WeekTotals.h"
#include "pages/DatedRows.h"

namespace parvenzo {
namespace {

/// The introduction, with the list of methods under it.
QWidget* MakeIntroduction() {
  auto* methods = Named(new QComboBox, "Combo1");
  // In the order of ReceiptsMethod.
  methods->addItems({"I want to project cash receipts manually", "Use last 6 weeks",
                     "Use an average of last 6 weeks", "Use a weighted average of last 6 weeks",
                     "Same 6 week period last year", "Average of same 6 week period last year"});

  auto* introduction = new QWidget;
  auto* layout = new QGridLayout(introduction);
  layout->setContentsMargins({});
  layout->setSpacing(10);
  layout->addWidget(
      MakeParagraph("Label7",
                    "Choose a method for projecting your cash receipts and add any additional cash "
                    "receipts. You can also manually adjust your sales receipts summaries."),
      0, 0, 1, 3);
  layout->addWidget(MakeLabel("Label1", "Choose a projection method:"), 1, 0);
  layout->addWidget(methods, 1, 1);
  layout->setColumnStretch(2, 1);
  return introduction;
}

}  // namespace

// The combo box is made inside `MakeIntroduction` and looked up again once the base class has laid
// it out. The lookup takes the first one it finds, so another combo box on this page would need a
// search by name.
Receipts::Receipts(State& state)
    : WeeklyPage(
          state,
          {.Number = PageNumber::Receipts,
           .HelpTopic = "task_adjust_cash_receipts",
           .Introduction = MakeIntroduction(),
           .GridCaption = "Itemized Cash Receipts",
           .Columns = DatedRows::Columns(" "),
           .SummaryCaption = "Cash Receipts Summary",
           .Links = {{"Decide which projection method to choose",
                      HelpAddress("info_cash_receipts")},
                     {"Enter and edit cash receipts", HelpAddress("task_adjust_cash_receipts")},
                     {"Understand when to adjust my cash receipt summaries",
                      HelpAddress("about_adjust_cash_r_summ")}},
           .Adjustments = &ProjectHeader::ReceiptAdjustments,
           .GridRow = &ProjectHeader::ReceiptsGridRow}),
      MethodChoice(findChild<QComboBox*>()),
      Progress(
          Named(new ProgressPanel(MakeLabel("Label2", "Projecting Cash Receipts...")), "Progress")),
      Entry(new EntryRow(Cash, {DatedRows::DateColumn, DatedRows::AmountColumn})) {
  setTabOrder(HelpButton, MethodChoice);
  // The panel lies over the grid and stays hidden, with its timer at rest, until `ApplyMethod`
  // shows it.
  LayOverGrid(Progress);
  Progress->hide();
  // Not `currentIndexChanged`: choosing the same method again projects again.
  connect(MethodChoice, &QComboBox::activated, this, &Receipts::ChangeMethod);
  // The open list gets the keys, not the combo box, so the filter sits on its view. Qt asks the
  // filter installed last first.
  MethodChoice->view()->installEventFilter(this);
}

// Qt's open list chooses as soon as Enter is offered to it as a shortcut. On Wayland the key press
// then goes on to the page, and with a screen reader the offer comes twice. So the press chooses.
bool Receipts::eventFilter(QObject* watched, QEvent* event) {
  const bool pressed = event->type() == QEvent::KeyPress;
  const bool offered = event->type() == QEvent::ShortcutOverride;
  if (!(pressed || offered) || !IsEnterKey(*static_cast<QKeyEvent*>(event))) {
    return WeeklyPage::eventFilter(watched, event);
  }
  // Both events stop here but only the press acts, so one Enter gives one projection.
  event->accept();
  if (pressed) {
    MethodChoice->setCurrentIndex(MethodChoice->view()->currentIndex().row());
    MethodChoice->hidePopup();
    // Setting the index from code does not emit `activated`, so the change has to be made by hand.
    ChangeMethod(MethodChoice->currentIndex());
  }
  return true;
}

void Receipts::UserDocument_Initialize() {
  WeeklyPage::UserDocument_Initialize();
  ProjectHeader& project = App.Data.Project;
  // Adjusted totals show that the page has been worked on, so no first projection may run over it.
  if (project.ReceiptAdjustments != WeekAdjustments{}) project.ReceiptsInitialized = true;
  ShowStoredMethod();
  // Without a bank account the choice is locked, and `Cash_GridReady` reads that same state to
  // skip the first projection.
  MethodChoice->setEnabled(HasBankAccount(App.Data.HostAccounts));
}

void Receipts::Cash_GridReady() {
  DatedRows::Load(Cash, App.Data.ReceiptItems);
  Entry->Append();

  ProjectHeader& project = App.Data.Project;
  if (MethodChoice->isEnabled() && !project.ReceiptsInitialized) {
    // A first projection that fails is tried again at the next visit.
    project.ReceiptsInitialized = !HoldsOnlyEntryRow() || RunFirstProjection();
  }
  RestoreCursor();
}

bool Receipts::RunFirstProjection() {
  // `ApplyMethod` yields partway, so the buttons and the summary are disabled until it is done.
  ButtonRow->setEnabled(false);
  Summary.setEnabled(false);
  const bool projected = ApplyMethod(ReceiptsMethod::WeightedAverage);
  ShowStoredMethod();
  ButtonRow->setEnabled(true);
  Summary.setEnabled(true);
  // Written before `Cash_GridReady` goes on to restore the cursor, and also when the projection
  // failed.
  App.Data.Project.ReceiptsGridRow = LastGridRow;
  return projected;
}

void Receipts::ChangeMethod(int index) {
  // The question and the yield below can let a second choice in while the first is still being
  // handled. The rollback clears the flag on each way out.
  if (ChangingMethod) return;
  const QScopedValueRollback changing(ChangingMethod, true);
  const auto method = static_cast<ReceiptsMethod>(index);
  // Going manual with a single row keeps that row, filled or not, so there is nothing to confirm.
  if (method == ReceiptsMethod::Manual && Cash.RowCount() <= 1) {
    App.Data.Project.ProjectionMethod = method;
  } else if (HoldsOnlyEntryRow() || ConfirmClearing()) {
    ApplyMethod(method);
  }
  // Puts the old method back in the box when the user declines or the projection fails.
  ShowStoredMethod();
}

bool Receipts::ConfirmClearing() {
  Beep();
  return App.Desk.Messages.Ask(
      {"Changing projection methods will clear all values in the Cash Receipts table. Do you wish "
       "to continue?",
       "Parvenzo", MessageIcon::Information});
}

bool Receipts::ApplyMethod(ReceiptsMethod method) {
  if (method != ReceiptsMethod::Manual) {
    Progress->SetProgress(0);
    Progress->show();
    // Runs before the method and rows are touched, so a failure leaves both as they were. The
    // results are read from `App.ProjectedReceipts` below.
    const Status projected = ComputeReceiptsProjection(App, method);
    Progress->SetProgress(100);
    App.Desk.System.Yield();
    Progress->hide();
    if (!projected) {
      App.Desk.Messages.Show(HostError(projected.Error().Reason));
      return false;
    }
  }

  App.Data.Project.ProjectionMethod = method;
  Cash.Cells().ClearRows();
  if (method == ReceiptsMethod::Manual) {
    Entry->Append();
  } else {
    // Weeks count from 1 and the array from 0: week 1 takes element 0 and is dated the first day
    // of that week. No entry row follows; an edit, or Down on the last row, adds it.
    for (int week = 1; week <= ProjectedWeeks; ++week) {
      DatedRows::Add(
          Cash, ProjectedReceipt(App.Weeks().FirstDayOf(week), App.ProjectedReceipts[week - 1]));
    }
  }
  Cash.ApplyCursor(0);
  RecalcSummary();
  return true;
}

void Receipts::ShowStoredMethod() {
  MethodChoice->setCurrentIndex(static_cast<int>(App.Data.Project.ProjectionMethod));
}

bool Receipts::HoldsOnlyEntryRow() const {
  // A grid without rows does not count; there has to be exactly one, and it must be blank.
  return Cash.RowCount() == 1 && Cash.Cells().IsRowEmpty(0);
}

void Receipts::Cash_AfterEdit(int /*column*/) {
  Entry->AppendIfLastRowIsUsed();
  RecalcSummary();
}

WeekAmounts Receipts::Totals() const {
  return ReceiptTotals(App.Weeks(), DatedRows::Items(Cash));
}

RowTone Receipts::ToneOf(int row) const {
  if (Cash.Cells().IsRowEmpty(row)) return RowTone::Invisible;
  return ToneOfDate(Cash.CellDate(row, DatedRows::DateColumn));
}

void Receipts::StoreRows() {
  // Blank rows are passed on too, and `DatedRows::Load` leaves out the free slots when the page is
  // next filled.
  FillTable(App.Data.ReceiptItems, DatedRows::Items(Cash));
}

}  // namespace parvenzo
