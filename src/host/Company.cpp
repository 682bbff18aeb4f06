#include "host/Company.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tallymoor {
namespace {

/// Up to here a JSON number still holds every cent.
constexpr double LargestAmount = 1e13;

/// Thrown while reading, and turned into the result of `LoadCompany`.
struct InvalidEntry {
  QString Reason;
};

/// One object of the file. Its accessors refuse a field that is missing or of the wrong kind.
class Entry {
 public:
  Entry(const QJsonValue& value, QString place, const QStringList& knownFields)
      : Object(value.toObject()), Place(std::move(place)) {
    if (!value.isObject()) throw InvalidEntry{Place + " must be an object"};
    // A misspelt "balance" must not pass for a balance of nothing.
    for (const QString& field : Object.keys()) {
      if (!knownFields.contains(field)) Refuse(field, "is not a field of the format");
    }
  }

  bool Has(const QString& field) const { return Object.contains(field); }

  QString Text(const QString& field) const {
    const QString text = OptionalText(field);
    if (text.trimmed().isEmpty()) Refuse(field, Has(field) ? "must not be empty" : "is missing");
    return text;
  }

  QString OptionalText(const QString& field) const {
    if (!Has(field)) return {};
    const QString text = Value(field, QJsonValue::String, "a text").toString();
    if (std::ranges::any_of(text, [](QChar c) { return c < u' '; })) {
      Refuse(field, "must not hold control characters");
    }
    return text;
  }

  QDate Date(const QString& field) const {
    const QString text = Text(field);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.toString(Qt::ISODate) != text) Refuse(field, "must be a date like \"2026-12-16\"");
    return date;
  }

  Amount Money(const QString& field) const {
    const double amount = Value(field, QJsonValue::Double, "a number").toDouble();
    if (qAbs(amount) > LargestAmount) Refuse(field, "is too large");
    return qRound64(amount * 10'000);
  }

  bool Flag(const QString& field) const {
    return Value(field, QJsonValue::Bool, "true or false").toBool();
  }

  /// Hands each object of an optional list to `read`.
  template <typename Read>
  void ForEach(const QString& list, const QStringList& knownFields, Read read) const {
    if (!Has(list)) return;
    int index = 0;
    for (const QJsonValue& value : Value(list, QJsonValue::Array, "a list").toArray()) {
      read(Entry(value, QString("%1[%2]").arg(list).arg(index++), knownFields));
    }
  }

  /// A text that no earlier entry has. It is added to `taken`.
  QString UniqueText(const QString& field, QSet<QString>& taken,
                     Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const {
    const QString text = Text(field);
    const QString key = sensitivity == Qt::CaseSensitive ? text : text.toUpper();
    if (taken.contains(key)) Refuse(field, "repeats \"" + text + "\"");
    taken.insert(key);
    return text;
  }

  [[noreturn]] void Refuse(const QString& field, const QString& problem) const {
    throw InvalidEntry{QString("%1: \"%2\" %3").arg(Place, field, problem)};
  }

 private:
  QJsonValue Value(const QString& field, QJsonValue::Type type, const QString& expected) const {
    const QJsonValue value = Object.value(field);
    if (value.type() != type) Refuse(field, Has(field) ? "must be " + expected : "is missing");
    return value;
  }

  QJsonObject Object;
  QString Place;
};

Company ReadCompany(const QJsonValue& root) {
  const Entry top(root, "company",
                  {"name", "edition", "today", "accounts", "bills", "transactions"});
  Company company{.Name = top.Text("name"),
                  .Edition = top.OptionalText("edition"),
                  .Today = top.Has("today") ? top.Date("today") : QDate()};
  if (!QStringList{"", "CA", "UK"}.contains(company.Edition)) {
    top.Refuse("edition", R"(must be "", "CA" or "UK")");
  }

  QSet<QString> accountIds;
  QSet<QString> accountNames;  // The balance sheet knows accounts only by their names.
  top.ForEach("accounts", {"id", "name", "number", "type", "special", "active", "balance"},
              [&](const Entry& entry) {
                company.Accounts << Account{
                    entry.UniqueText("id", accountIds),
                    entry.UniqueText("name", accountNames, Qt::CaseInsensitive),
                    entry.OptionalText("number"),
                    entry.Text("type"),
                    entry.OptionalText("special"),
                    !entry.Has("active") || entry.Flag("active"),
                    entry.Has("balance") ? entry.Money("balance") : 0};
              });

  QSet<QString> billIds;
  top.ForEach("bills", {"id", "vendor", "due", "amount"}, [&](const Entry& entry) {
    company.Bills << Bill{entry.UniqueText("id", billIds), entry.Text("vendor"), entry.Date("due"),
                          entry.Money("amount")};
  });

  top.ForEach(
      "transactions", {"account", "date", "type", "amount", "split"}, [&](const Entry& entry) {
        const QString account = entry.Text("account");
        if (!accountIds.contains(account)) entry.Refuse("account", "is not the id of an account");
        company.Transactions << Transaction{account, entry.Date("date"), entry.Text("type"),
                                            entry.Money("amount"), entry.OptionalText("split")};
      });
  return company;
}

}  // namespace

parvenzo::Result<Company> LoadCompany(const QString& path) try {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw InvalidEntry{file.errorString()};
  const QByteArray bytes = file.readAll();

  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    const qsizetype line = bytes.left(error.offset).count('\n') + 1;
    throw InvalidEntry{QString("line %1: %2").arg(line).arg(error.errorString())};
  }
  Company company = ReadCompany(document.isObject() ? document.object() : QJsonValue());
  company.FilePath = QFileInfo(path).absoluteFilePath();
  return company;
} catch (const InvalidEntry& invalid) {
  return parvenzo::Failure{path + ": " + invalid.Reason};
}

}  // namespace tallymoor
