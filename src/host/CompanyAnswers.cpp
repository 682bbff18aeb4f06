/*
 * Answers queries about a company by appending XML elements to the answer node it is given.
 * AnswerRequest picks a function by the name of the request's element; that function reads its
 * options from the request and its data from the company, which stays unchanged. A refusal carries
 * BadRequestCode and comes before anything is appended, so the answer node is then as it was.
 * Amounts go through AmountText, and report cells are tied to their columns by a colID that counts
 * from 1.
 */
#include "host/CompanyAnswers.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringList>

namespace tallymoor {
namespace {

using parvenzo::Failure;
using parvenzo::Status;
using pugi::xml_node;

constexpr qint32 BadRequestCode = 3020;

// Writes two decimals, or four if the last two are not both zero: 123400 gives "12.34" and 123450
// gives "12.3450". Padding to five digits keeps one before the point, so 5 gives "0.0005". The
// sign is added last, as it would upset the padding.
QString AmountText(Amount amount) {
  QString digits = QString::number(qAbs(amount)).rightJustified(5, u'0');
  digits.insert(digits.size() - 4, u'.');
  if (digits.endsWith("00")) digits.chop(2);
  return amount < 0 ? u'-' + digits : digits;
}

QString LastLevel(const QString& name) {
  return name.section(u':', -1);
}

// pugixml copies the text, so the converted bytes need to last only for this call.
void AddText(xml_node parent, const char* name, const QString& text) {
  parent.append_child(name).text().set(qUtf8Printable(text));
}

/// Adds an element of the form `<name key="index" value="text"/>`.
void AddValue(xml_node parent, const char* name, const char* key, int index, const QString& text) {
  xml_node element = parent.append_child(name);
  element.append_attribute(key) = index;
  element.append_attribute("value") = qUtf8Printable(text);
}

void AddColumn(xml_node report, int id, const QString& title) {
  xml_node column = report.append_child("ColDesc");
  column.append_attribute("colID") = id;
  AddValue(column, "ColTitle", "titleRow", 1, title);
}

Status AnswerCompany(const Company& company, xml_node /*request*/, xml_node answer) {
  AddText(answer.append_child("CompanyRet"), "CompanyName", company.Name);
  return {};
}

Status AnswerAccounts(const Company& company, xml_node /*request*/, xml_node answer) {
  // Sums by name what lies below it. A balance in "Assets:Bank:Savings" is added to "Assets" and
  // "Assets:Bank", but not to its own name, since the answer adds each account's own balance to
  // this sum. A separate first pass is needed because a sub-account may come after its parent.
  QHash<QString, Amount> belowName;
  for (const Account& account : company.Accounts) {
    for (int level = 0; level < account.Name.count(u':'); ++level) {
      belowName[account.Name.section(u':', 0, level)] += account.Balance;
    }
  }
  for (const Account& account : company.Accounts) {
    const xml_node element = answer.append_child("AccountRet");
    AddText(element, "ListID", account.Id);
    AddText(element, "Name", LastLevel(account.Name));
    AddText(element, "FullName", account.Name);
    AddText(element, "IsActive", account.Active ? "true" : "false");
    AddText(element, "Sublevel", QString::number(account.Name.count(u':')));
    AddText(element, "AccountType", account.Type);
    if (!account.Special.isEmpty()) AddText(element, "SpecialAccountType", account.Special);
    AddText(element, "TotalBalance", AmountText(account.Balance + belowName.value(account.Name)));
  }
  return {};
}

Status AnswerBills(const Company& company, xml_node request, xml_node answer) {
  // The company file lists only unpaid bills.
  if (request.child_value("PaidStatus") == std::string_view("PaidOnly")) return {};
  for (const Bill& bill : company.Bills) {
    xml_node element = answer.append_child("BillRet");
    AddText(element, "TxnID", bill.Id);
    AddText(element.append_child("VendorRef"), "FullName", bill.Vendor);
    AddText(element, "DueDate", bill.Due.toString(Qt::ISODate));
    AddText(element, "AmountDue", AmountText(bill.Owed));
  }
  return {};
}

Status AnswerBalanceSheet(const Company& company, xml_node request, xml_node answer) {
  // The string_view makes this compare characters; two plain char pointers would be compared by
  // address. A missing element reads as an empty text and is refused as well.
  if (request.child_value("GeneralSummaryReportType") != std::string_view("BalanceSheetStandard")) {
    return Failure{"This summary report is not available.", BadRequestCode};
  }
  const QDate today = company.Today.isValid() ? company.Today : QDate::currentDate();
  xml_node report = answer.append_child("ReportRet");
  AddColumn(report, 1, "");
  // The C locale keeps the month's name in English whatever the user's settings.
  AddColumn(report, 2, QLocale::c().toString(today, "MMM d, yyyy"));

  xml_node rows = report.append_child("ReportData");
  for (const auto& [index, name] : BalanceSheetRows(company.Accounts)) {
    xml_node row = rows.append_child("DataRow");
    // The row carries the whole path, such as "1000 · Assets:1100 · Savings", while its first cell
    // shows only "1100 · Savings".
    row.append_child("RowData").append_attribute("value") = qUtf8Printable(name);
    AddValue(row, "ColData", "colID", 1, LastLevel(name));
    // This is the account's own balance, without its sub-accounts, unlike the TotalBalance of the
    // account query.
    AddValue(row, "ColData", "colID", 2, AmountText(company.Accounts[index].Balance));
  }
  return {};
}

// Null means an unknown column, which gets no cell. A known column with an empty text, such as a
// missing split, still gets one.
std::optional<QString> ColumnText(const Transaction& transaction, int number,
                                  std::string_view column) {
  if (column == "TxnNumber") return QString::number(number);
  if (column == "TxnType") return transaction.Type;
  if (column == "Amount") return AmountText(transaction.Received);
  if (column == "SplitAccount") return transaction.Split;
  if (column == "Date") return transaction.Date.toString(Qt::ISODate);
  return std::nullopt;
}

Status AnswerTransactionDetail(const Company& company, xml_node request, xml_node answer) {
  const xml_node period = request.child("ReportPeriod");
  // A missing or malformed date becomes an invalid one, which is refused below.
  const QDate from = QDate::fromString(period.child_value("FromReportDate"), Qt::ISODate);
  const QDate to = QDate::fromString(period.child_value("ToReportDate"), Qt::ISODate);
  if (request.child_value("CustomDetailReportType") != std::string_view("CustomTxnDetail")) {
    return Failure{"This detail report is not available.", BadRequestCode};
  }
  if (!from.isValid() || !to.isValid()) {
    return Failure{"The report's period could not be read.", BadRequestCode};
  }
  // An id that names no account, perhaps one deleted since, simply matches nothing.
  const xml_node filter = request.child("ReportAccountFilter");
  QSet<QString> accountIds;
  for (const xml_node id : filter.children("ListID")) accountIds << id.child_value();

  xml_node rows = answer.append_child("ReportRet").append_child("ReportData");
  int number = 0;
  for (const Transaction& transaction : company.Transactions) {
    // Counts before the filters, so a transaction keeps its number whatever is asked for: the
    // third in the list is 3 even if the first two are skipped.
    ++number;
    // Both ends of the period belong to it.
    if (transaction.Date < from || transaction.Date > to) continue;
    // Without a filter element every account matches; with one that lists no ids, none does.
    if (filter && !accountIds.contains(transaction.AccountId)) continue;
    const xml_node row = rows.append_child("DataRow");
    int id = 1;  // The first column holds the groups' headings; those asked for follow it.
    for (const xml_node column : request.children("IncludeColumn")) {
      // Counts unknown columns too, so that the later ones keep their places. If the second of
      // three is unknown, the cells have the ids 2 and 4.
      ++id;
      if (const auto text = ColumnText(transaction, number, column.child_value())) {
        AddValue(row, "ColData", "colID", id, *text);
      }
    }
  }
  return {};
}

}  // namespace

// The names must match exactly, including case.
Status AnswerRequest(const Company& company, xml_node request, xml_node answer) {
  const std::string_view name = request.name();
  if (name == "CompanyQueryRq") return AnswerCompany(company, request, answer);
  if (name == "AccountQueryRq") return AnswerAccounts(company, request, answer);
  if (name == "BillQueryRq") return AnswerBills(company, request, answer);
  if (name == "GeneralSummaryReportQueryRq") return AnswerBalanceSheet(company, request, answer);
  if (name == "CustomDetailReportQueryRq") return AnswerTransactionDetail(company, request, answer);
  return Failure{"This request is not supported.", BadRequestCode};
}

}  // namespace tallymoor
