/*
 * Reads a company file, a JSON object, into a Company and refuses whatever does not fit the
 * format. LoadCompany parses the bytes and passes the root to ReadCompany, which wraps it, and
 * through ForEach the objects of its lists, in an Entry whose accessors check one field at a time.
 * A refusal at any depth is thrown as InvalidEntry and becomes a Failure in LoadCompany. Accounts
 * must be read before transactions, which may name only ids collected from them. BalanceSheetRows
 * builds the numbered names both for a check made while reading and for the callers outside.
 */
#include "host/Company.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QVarLengthArray>

#include "core/AccountNames.h"
#include "core/AccountType.h"

namespace tallymoor {
namespace {

/// Up to here a JSON number still holds every cent.
constexpr double LargestAmount = 1e13;

/// What the balance sheet puts between an account's number and its name.
constexpr char NumberJoint[] = " · ";

/// Thrown while reading, and turned into the result of `LoadCompany`.
struct InvalidEntry {
  QString Reason;
};

using Field = std::string_view;
using Fields = std::initializer_list<Field>;

// Copies nothing, so the text must outlive the result.
QLatin1String Latin(std::string_view text) {
  return QLatin1String(text.data(), std::ssize(text));
}

/// Where an entry stands in the file. It is put into words only for a refusal.
struct Place {
  // Gives "accounts[2]" for the third entry of that list, and just "company" for the top object.
  QString Text() const {
    return Index < 0 ? Latin(List) : Latin(List) + QString("[%1]").arg(Index);
  }

  [[noreturn]] void Refuse(Field field, const QString& problem) const {
    // The field may be an unknown key taken from the file, hence UTF-8 rather than Latin-1. One
    // call fills in all three parts, so a "%1" within the file's own text is left as it is.
    throw InvalidEntry{QString("%1: \"%2\" %3").arg(Text(), QString::fromUtf8(field), problem)};
  }

  Field List;
  // Negative for the top object, which stands in no list.
  qsizetype Index = -1;
};

/// Null unless the text is exactly "yyyy-mm-dd". `QDate::fromString` is both lenient and slow.
QDate ParseDate(QStringView text) {
  // The length is tested first, since the lines below index up to the tenth character.
  if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
  int digits = 0;
  for (const int place : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[place] < u'0' || text[place] > u'9') return {};
    digits = digits * 10 + (text[place].unicode() - u'0');
  }
  // "2026-12-16" has become 20261216, which splits into 2026, 12 and 16. QDate turns a day that
  // does not exist, such as February 30, into a null date.
  return {digits / 10'000, digits / 100 % 100, digits % 100};
}

/// One object of the file. Its accessors refuse a field that is missing or of the wrong kind.
class Entry {
 public:
  // Looks up the known fields once and keeps iterators to those present. A value that is no object
  // converts to an empty one, so the first check has to look at the value itself.
  Entry(const QJsonValue& value, Place place, Fields knownFields)
      : Object(value.toObject()), Where(place) {
    if (!value.isObject()) throw InvalidEntry{Where.Text() + " must be an object"};
    for (const Field field : knownFields) {
      const auto member = Object.constFind(Latin(field));
      if (member != Object.constEnd()) Members.emplace_back(field, member);
    }
    // With as many known members as keys, no key is unknown, and the slower search for the culprit
    // is skipped. This relies on knownFields naming no field twice.
    if (Members.size() == Object.size()) return;
    // A misspelt "balance" must not pass for a balance of nothing.
    for (const QString& key : Object.keys()) {
      if (!Has(key.toStdString())) Refuse(key.toStdString(), "is not a field of the format");
    }
  }

  bool Has(Field field) const { return Find(field) != Members.end(); }

  // Trims only to test for blankness; the text comes back with its outer spaces.
  QString Text(Field field) const {
    QString text = Value(field, QJsonValue::String, "a text").toString();
    if (QStringView(text).trimmed().isEmpty()) Refuse(field, "must not be empty");
    return Printable(field, std::move(text));
  }

  // Leaving the field out gives an empty text, but a null or a number in it is still refused.
  QString OptionalText(Field field) const {
    if (!Has(field)) return {};
    return Printable(field, Value(field, QJsonValue::String, "a text").toString());
  }

  QDate Date(Field field) const {
    const QDate date = ParseDate(Value(field, QJsonValue::String, "a text").toString());
    if (date.isNull()) Refuse(field, "must be a date like \"2026-12-16\"");
    return date;
  }

  // 12.34 becomes 123400. Rounding is needed because the product of a binary fraction may fall
  // just below the whole number. The limit is tested first: 1e13 times 10,000 is 1e17, well within
  // 64 bits.
  Amount Money(Field field) const {
    const double amount = Value(field, QJsonValue::Double, "a number").toDouble();
    if (qAbs(amount) > LargestAmount) Refuse(field, "is too large");
    return qRound64(amount * 10'000);
  }

  bool Flag(Field field) const { return Value(field, QJsonValue::Bool, "true or false").toBool(); }

  /// Empty when it is left out.
  QJsonArray List(Field field) const {
    return Has(field) ? Value(field, QJsonValue::Array, "a list").toArray() : QJsonArray();
  }

  /// Hands each object of a list to `read`.
  template <typename Read>
  void ForEach(Field list, Fields knownFields, Read read) const {
    const QJsonArray array = List(list);
    for (qsizetype index = 0; index < array.size(); ++index) {
      // The index goes into the Place so that a refusal can point at the entry. The Entry lives
      // only until `read` returns, so nothing may keep a reference to it.
      read(Entry(array[index], {list, index}, knownFields));
    }
  }

  /// A text whose key no earlier entry has. That is added to `taken`.
  template <typename Key = std::identity>
  QString UniqueText(Field field, QSet<QString>& taken, Key key = {}) const {
    // Compares and stores the key, but returns the text as written. Two texts that differ and yet
    // share a key therefore count as a repeat.
    const QString text = Text(field);
    if (taken.contains(key(text))) Refuse(field, "repeats \"" + text + "\"");
    taken.insert(key(text));
    return text;
  }

  /// Parvenzo trims an id, and would then ask for one that is not there.
  QString Id(QSet<QString>& taken) const {
    const QString id = UniqueText("id", taken);
    if (id != id.trimmed()) Refuse("id", "must not begin or end with a space");
    return id;
  }

  /// Any text may stand in the field, but one that all but spells a word with a meaning is a slip.
  void RefuseNearMiss(Field field, const QString& text, Fields words) const {
    for (const Field word : words) {
      // "sales receipt" squeezes to SALESRECEIPT just as "Sales Receipt" does, and is refused.
      // "Invoice" matches no word and passes.
      if (text != Latin(word) && Squeezed(text) == Squeezed(Latin(word))) {
        Refuse(field, "must be written \"" + Latin(word) + u'"');
      }
    }
  }

  [[noreturn]] void Refuse(Field field, const QString& problem) const {
    Where.Refuse(field, problem);
  }

 private:
  using Member = std::pair<Field, QJsonObject::const_iterator>;

  static QString Squeezed(const QString& text) { return text.simplified().remove(u' ').toUpper(); }

  const Member* Find(Field field) const {
    return std::ranges::find(Members, field, &Member::first);
  }

  // The result refers into Object, so the accessors convert it at once. Refuse throws, so past the
  // first check `member` points at a real element.
  QJsonValueConstRef Value(Field field, QJsonValue::Type type, const char* expected) const {
    const Member* member = Find(field);
    if (member == Members.end()) Refuse(field, "is missing");
    if (member->second->type() != type) Refuse(field, QString("must be ") + expected);
    return *member->second;
  }

  QString Printable(Field field, QString text) const {
    // Tabs and line breaks count too. These texts end up in XML answers, and XML 1.0 cannot hold
    // most control characters.
    if (std::ranges::any_of(std::as_const(text), [](QChar c) { return c < u' '; })) {
      Refuse(field, "must not hold control characters");
    }
    return text;
  }

  const QJsonObject Object;
  const Place Where;
  // The iterators point into Object, which is const and declared earlier, so nothing moves the
  // elements while they are in use.
  QVarLengthArray<Member, 8> Members;
};

// Ignores case, so "expense" is left out just like "Expense".
bool IsOnBalanceSheet(const Account& account) {
  return std::ranges::none_of(
      std::array{"Income", "OtherIncome", "CostOfGoodsSold", "Expense", "OtherExpense",
                 "NonPosting"},
      [&](const char* type) { return account.Type.compare(type, Qt::CaseInsensitive) == 0; });
}

QString NumberedName(const QString& name, const QHash<QString, QString>& numberOfName) {
  QStringList levels = name.split(u':');
  for (int level = 0; level < levels.size(); ++level) {
    // Looks up the full name down to this level: for "Assets:Savings" first "Assets", then
    // "Assets:Savings". With the numbers 1000 and 1100 that gives "1000 · Assets:1100 · Savings".
    // A level without an account or a number stays bare.
    const QString number = numberOfName.value(name.section(u':', 0, level));
    if (!number.isEmpty()) levels[level].prepend(number + NumberJoint);
  }
  return levels.join(u':');
}

QList<Account> ReadAccounts(const Entry& top, QSet<QString>& ids) {
  QList<Account> accounts;
  QSet<QString> names;  // The balance sheet knows accounts only by their names.
  Amount largestSum = 0;
  top.ForEach(
      "accounts", {"id", "name", "number", "type", "special", "active", "balance"},
      [&](const Entry& entry) {
        // Braces evaluate their parts from left to right, so of several bad fields the first in
        // this order is the one refused.
        const Account account{entry.Id(ids),
                              entry.UniqueText("name", names, parvenzo::NameKey),
                              entry.OptionalText("number"),
                              entry.Text("type"),
                              entry.OptionalText("special"),
                              !entry.Has("active") || entry.Flag("active"),
                              entry.Has("balance") ? entry.Money("balance") : 0};
        // The added space catches a number that ends in " ·", which would form a joint too early
        // once the real one follows it.
        if (account.Number.contains(u':') || (account.Number + u' ').contains(NumberJoint)) {
          entry.Refuse("number", R"(must not hold ":" or " · ")");
        }
        if (parvenzo::AccountTypeCode(account.Type) == parvenzo::AccountKind::Unknown) {
          entry.Refuse("type", "must be one of " + parvenzo::AccountTypeNames().join(", "));
        }
        entry.RefuseNearMiss("special", account.Special, {"UndepositedFunds"});
        // Adding up sizes without their signs bounds the sum of any selection of accounts, so
        // later totals cannot overflow. At the largest amount, 92 balances fit and the 93rd is
        // refused.
        if (qAddOverflow(largestSum, qAbs(account.Balance), &largestSum)) {
          entry.Refuse("balance", "is too large to be added to those before it");
        }
        accounts << account;
      });

  // Waits until all accounts are known, since a parent that gives a level its number may come
  // after its sub-account. Each name must come back unchanged when the numbers are stripped again.
  for (const auto& [index, name] : BalanceSheetRows(accounts)) {
    if (parvenzo::StripAccountNumbers(name) == accounts[index].Name) continue;
    Place{"accounts", index}.Refuse("name", R"(may hold " · " only in a level that has a number)");
  }
  return accounts;
}

QList<Transaction> ReadTransactions(const Entry& top, const QSet<QString>& accountIds) {
  QList<Transaction> transactions;
  transactions.reserve(top.List("transactions").size());
  // A long history repeats a few texts, so its entries share one copy of each.
  QSet<QString> types;
  QSet<QString> splits;
  top.ForEach(
      "transactions", {"account", "date", "type", "amount", "split"}, [&](const Entry& entry) {
        const auto account = accountIds.find(entry.Text("account"));
        if (account == accountIds.end()) entry.Refuse("account", "is not the id of an account");
        const qsizetype typesBefore = types.size();
        // Inserting a text that is already there yields the stored one, which is what makes the
        // entries share it.
        const QString type = *types.insert(entry.Text("type"));
        // The set has grown only if the type is new, so each distinct text is tested once, however
        // long the history.
        if (types.size() > typesBefore) {
          entry.RefuseNearMiss("type", type, {"Deposit", "Payment", "Sales Receipt", "Transfer"});
        }
        transactions << Transaction{*account, entry.Date("date"), type, entry.Money("amount"),
                                    *splits.insert(entry.OptionalText("split"))};
      });
  return transactions;
}

Company ReadCompany(const QJsonValue& root) {
  // A root that is no object is refused here, under the name "company".
  const Entry top(root, {"company"},
                  {"name", "edition", "today", "accounts", "bills", "transactions"});
  Company company{.Name = top.Text("name"),
                  .Edition = top.OptionalText("edition"),
                  .Today = top.Has("today") ? top.Date("today") : QDate()};
  if (!QStringList{"", "CA", "UK"}.contains(company.Edition)) {
    top.Refuse("edition", R"(must be "", "CA" or "UK")");
  }
  if (company.Today.isValid() && company.Today.year() < 1900) {
    top.Refuse("today", "must not be before 1900");
  }

  // Filled by ReadAccounts and then searched by ReadTransactions. Bills have a set of their own,
  // so a bill may use the same id as an account.
  QSet<QString> accountIds;
  company.Accounts = ReadAccounts(top, accountIds);

  QSet<QString> billIds;
  top.ForEach("bills", {"id", "vendor", "due", "amount"}, [&](const Entry& entry) {
    company.Bills << Bill{entry.Id(billIds), entry.Text("vendor"), entry.Date("due"),
                          entry.Money("amount")};
  });

  company.Transactions = ReadTransactions(top, accountIds);
  return company;
}

}  // namespace

QList<BalanceSheetRow> BalanceSheetRows(const QList<Account>& accounts) {
  QHash<QString, QString> numberOfName;
  // Takes in accounts of every type, before those that are off the balance sheet are dropped.
  for (const Account& account : accounts) numberOfName.insert(account.Name, account.Number);
  QList<BalanceSheetRow> rows;
  for (qsizetype index = 0; index < accounts.size(); ++index) {
    const Account& account = accounts[index];
    // The index is the place in `accounts`, not the row's: if an income account comes first and a
    // bank account second, the only row has index 1.
    if (IsOnBalanceSheet(account))
      rows << BalanceSheetRow{index, NumberedName(account.Name, numberOfName)};
  }
  return rows;
}

// The try block spans the whole body, and the parameter `path` is still there for the handler.
parvenzo::Result<Company> LoadCompany(const QString& path) try {
  // The project's name is this one with its last three letters changed, and must be its own.
  if (!path.endsWith(".tmc", Qt::CaseInsensitive)) {
    throw InvalidEntry{"the name of a company file must end in .tmc"};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw InvalidEntry{file.errorString()};
  const QByteArray bytes = file.readAll();

  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    const qsizetype line = bytes.left(error.offset).count('\n') + 1;
    throw InvalidEntry{QString("line %1: %2").arg(line).arg(error.errorString())};
  }
  // An array is valid JSON too. It is passed on as a null value, which ReadCompany refuses.
  Company company = ReadCompany(document.isObject() ? document.object() : QJsonValue());
  company.FilePath = QFileInfo(path).absoluteFilePath();
  return company;
} catch (const InvalidEntry& invalid) {
  return parvenzo::Failure{path + ": " + invalid.Reason};
}

}  // namespace tallymoor
