/*
 * Converts the project's records to and from the fixed-size bytes of the data file. `Transfer`
 * walks the fields in file order and hands each one to a `Writer`, which appends it, or to a
 * `Reader`, which takes it off the front. The order and width of the fields are therefore the file
 * format: a change to either makes existing files unreadable unless the version and
 * `ProjectFileSize` change with it.
 */
#include "core/ProjectLayout.h"

#include <QtEndian>

#include <cmath>

namespace parvenzo {
namespace {

class Writer {
 public:
  Writer() { Bytes.reserve(ProjectFileSize); }

  void Field(qint16 value) { Put(value); }
  void Field(qint32 value) { Put(value); }
  // True is stored as -1 in two bytes, but the `Reader` takes anything except 0 as true.
  void Field(bool value) { Put<qint16>(value ? -1 : 0); }
  // 1 January 1900 is stored as 2.0. `daysTo` gives 0 for a null date, which is the stored form of
  // "no date".
  void Field(QDate date) { Put(static_cast<double>(DayZero().daysTo(date))); }
  template <int N>
  void Field(const FixedText<N>& text) {
    Bytes += text.Bytes();
  }
  // The limits count only on reading; they are accepted here so that one walk serves both classes.
  template <typename Code>
  void Bounded(Code code, Code /*lowest*/, Code /*highest*/) {
    Put(static_cast<qint16>(code));
  }

  QByteArray Bytes;

 private:
  template <typename T>
  void Put(T value) {
    Bytes.resize(Bytes.size() + sizeof value);
    qToLittleEndian<T>(value, Bytes.end() - sizeof value);
  }
};

class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : Rest(bytes) {}

  void Field(qint16& value) { value = Get<qint16>(); }
  void Field(qint32& value) { value = Get<qint32>(); }
  void Field(bool& value) { value = Get<qint16>() != 0; }
  void Field(QDate& date) {
    // Any fraction is a time of day. The comparisons also refuse what is not a number.
    const double day = std::trunc(Get<double>());
    // The range is tested before the cast, because converting a double that does not fit an
    // integer is undefined. A stored 0.75 truncates to 0 and so reads as no date.
    const bool possible = day != 0 && day >= FirstDay && day <= LastDay;
    date = possible ? DayZero().addDays(static_cast<qint64>(day)) : QDate();
  }
  template <int N>
  void Field(FixedText<N>& text) {
    text = DecodeAnsi(Take(N));
  }
  template <typename Code>
  void Bounded(Code& code, Code lowest, Code highest) {
    // A number outside the limits becomes 0: a projection method of 9 reads as `Manual`.
    code = static_cast<Code>(Get<qint16>());
    if (code < lowest || code > highest) code = Code{};
  }

 private:
  static constexpr double FirstDay = -657'434;  // 1 January 100
  static constexpr double LastDay = 2'958'465;  // 31 December 9999

  // Returns the next `size` bytes and moves `Rest` past them. That many must be left, which the
  // size required by `UnpackProject` guarantees.
  QByteArrayView Take(qsizetype size) { return std::exchange(Rest, Rest.sliced(size)).first(size); }

  template <typename T>
  T Get() {
    return qFromLittleEndian<T>(Take(sizeof(T)).data());
  }

  QByteArrayView Rest;
};

// The layout is written down once, below, for both directions: `file` is a Writer over constant
// records or a Reader over changeable ones.

void Fields(auto& file, auto&... fields) {
  (file.Field(fields), ...);
}

void TransferHeader(auto& file, auto& header) {
  Fields(file, header.FileVersion, header.CompanyFileName, header.AdjustBalance,
         header.AdjustedBeginningBalance);
  file.Bounded(header.ProjectionMethod, ReceiptsMethod::Manual, ReceiptsMethod::AverageOfLastYear);
  Fields(file, header.ReceiptsInitialized, header.LastPage);
  for (auto* row : {&header.ReceiptsGridRow, &header.ExpensesGridRow, &header.PayablesGridRow,
                    &header.AdjustmentsGridRow}) {
    // Rows -1 to 300 are kept; 301 would read as 0.
    file.Bounded(*row, LastGridRow, qint16{TableCapacity - 1});
  }
  file.Field(header.LastProjectedWeek);
  for (auto& saturday : header.WeekEndDates) file.Field(saturday);
  for (auto* adjustments :
       {&header.ReceiptAdjustments, &header.ExpenseAdjustments, &header.PayableAdjustments}) {
    for (auto& amount : *adjustments) file.Field(amount);
  }
  file.Field(header.Reserved);
}

// One slot of each of the five tables takes 64 + 62 + 62 + 198 + 79 = 465 bytes, so 301 slots take
// 139,965. The header fills the other 472 of the 140,437.
void Transfer(auto& file, auto& data) {
  TransferHeader(file, data.Project);
  for (auto& expense : data.Expenses) {
    Fields(file, expense.Description, expense.PayDate);
    file.Bounded(expense.Frequency, FrequencyCode::OneTime, FrequencyCode::Annually);
    file.Field(expense.Amount);
  }
  for (auto* items : {&data.ReceiptItems, &data.AdjustmentItems}) {
    for (auto& item : *items) Fields(file, item.Description, item.Date, item.Amount);
  }
  for (auto& account : data.HostAccounts) {
    Fields(file, account.SpecialAccount, account.ListID, account.ShortName, account.FullName);
    file.Bounded(account.AccountType, AccountKind::Unknown, AccountKind::OtherExpense);
    file.Field(account.IsActive);
    file.Bounded(account.Sublevel, qint16{0}, qint16{AccountLevels - 1});
    Fields(file, account.TotalBalance, account.UseForBeginningBalance);
  }
  for (auto& bill : data.OpenBills) {
    Fields(file, bill.VendorName, bill.DueDate, bill.AmountDue, bill.TxnID, bill.PaymentDate,
           bill.FoundInQuery);
  }
}

}  // namespace

QByteArray PackProject(const ProjectData& data) {
  Writer writer;
  Transfer(writer, data);
  Q_ASSERT(writer.Bytes.size() == ProjectFileSize);
  return writer.Bytes;
}

ProjectData UnpackProject(const QByteArray& bytes) {
  Q_ASSERT(bytes.size() >= ProjectFileSize);
  ProjectData data;
  Reader reader(bytes);
  Transfer(reader, data);
  return data;
}

// The version is the first field of the header, so it can be read without relying on the layout of
// what follows.
std::optional<qint16> FileVersionOf(const QByteArray& bytes) {
  if (bytes.size() < qsizetype{sizeof(qint16)}) return std::nullopt;
  return qFromLittleEndian<qint16>(bytes.data());
}

}  // namespace parvenzo
