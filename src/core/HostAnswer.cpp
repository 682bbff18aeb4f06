/*
 * Parses the host's XML responses and turns their attributes and texts into typed values. A
 * `HostAnswer` parses in its constructor and keeps the elements that answer the request; callers
 * walk those and pass the pieces to the conversion functions. A bad value is thrown as
 * `UnreadableValue`, so callers needn't test every value but have to catch it. A response that
 * can't be parsed throws nothing and leaves the answer unreadable.
 */
#include "core/HostAnswer.h"

#include <charconv>
#include <cstring>

namespace parvenzo {
namespace {

constexpr qint32 OverflowCode = 6;
constexpr qint32 TypeMismatchCode = 13;
constexpr qint32 MissingValueCode = 91;

[[noreturn]] void ThrowMismatch(std::string_view text, const char* expected) {
  throw UnreadableValue{
      {"Tallymoor sent \"" + ToText(text) + "\" in place of " + expected + ".", TypeMismatchCode}};
}

template <typename T>
T InRange(std::optional<T> value) {
  if (value) return *value;
  throw UnreadableValue{{"Tallymoor sent an amount that is too large for Parvenzo.", OverflowCode}};
}

/// The parser itself lets a second root element, or text beside the root, pass.
bool HasOneRoot(const pugi::xml_document& document) {
  // With these parse options the declaration, doctype and comments make no nodes, so the root
  // element comes first. An empty document gives a null node, which fails the type test.
  const pugi::xml_node root = document.first_child();
  return root.type() == pugi::node_element && !root.next_sibling();
}

}  // namespace

HostAnswer::HostAnswer(const QByteArray& response, const char* statusName) {
  const bool parsed =
      Document.load_buffer(response.constData(), response.size(),
                           pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
  // The nodes are handles into `Document` and must not be used after this object is gone.
  if (parsed && HasOneRoot(Document)) Answers = Elements(statusName);
}

std::optional<QString> HostAnswer::ErrorMessage() const {
  for (const pugi::xml_node element : Answers) {
    const HostStatus status = StatusOf(element);
    if (status.Level != HostStatus::Severity::Error) continue;
    return status.Text.isEmpty() ? "Tallymoor reported an error, but no reason." : status.Text;
  }
  return std::nullopt;
}

// Walks the tree without recursion, so deep nesting costs no stack. A match is not entered: an
// element called `name` inside another of that name is skipped, but one inside a differently named
// sibling is found.
std::vector<pugi::xml_node> HostAnswer::Elements(const char* name) const {
  std::vector<pugi::xml_node> found;
  pugi::xml_node node = Document.first_child();
  while (node) {
    const bool wanted = std::strcmp(node.name(), name) == 0;
    if (wanted) found.push_back(node);
    if (!wanted && node.first_child()) {
      node = node.first_child();
    } else {
      while (node && !node.next_sibling()) node = node.parent();
      node = node.next_sibling();
    }
  }
  return found;
}

QString UnreadableAnswerText(const QString& subject) {
  return "Tallymoor's answer about " + subject + " could not be read.";
}

HostStatus StatusOf(pugi::xml_node statusElement) {
  const std::string_view code = RequiredAttribute(statusElement, "statusCode");
  const std::string_view severity = RequiredAttribute(statusElement, "statusSeverity");
  // The message is required even when the status is fine, so a status without one throws.
  HostStatus status{.Text = ToText(RequiredAttribute(statusElement, "statusMessage"))};
  // Code 0 is fine whatever the severity says, and so is another code with a severity other than
  // these two.
  if (code != "0" && severity == "Warning") status.Level = HostStatus::Severity::Warning;
  if (code != "0" && severity == "Error") status.Level = HostStatus::Severity::Error;
  return status;
}

std::string_view RequiredAttribute(pugi::xml_node element, const char* name) {
  if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
  throw UnreadableValue{
      {QString("Tallymoor sent %1 without %2.").arg(element.name(), name), MissingValueCode}};
}

QString ToText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

bool ToBoolean(std::string_view text) {
  const QString word = ToText(text).trimmed().toLower();
  if (word == "true" || word == "false") return word == "true";
  // "1" and "-1" are true and "0" is false. The number is rounded to four places first, so
  // "0.00001" is false as well.
  if (const auto number = ParseDecimal(text)) return *number != Decimal();
  ThrowMismatch(text, "true or false");
}

Decimal ToNumber(std::string_view text) {
  // A number too large to hold also ends up as a mismatch here, because `ParseDecimal` gives
  // nothing in both cases.
  if (const auto number = ParseDecimal(text)) return *number;
  ThrowMismatch(text, "a number");
}

Decimal ToLeadingNumber(std::string_view text) {
  // "12 units" gives 12 and an empty text gives 0, so only a number that is too large throws.
  return InRange(LeadingNumber(text));
}

Decimal CheckedSum(Decimal a, Decimal b) {
  return InRange(a.Plus(b));
}

Money CheckedMoney(qint64 amount) {
  return InRange(ToMoney(amount));
}

QDate ToDate(std::string_view text) {
  // Read by hand: a history has tens of thousands of dates, and QDate::fromString is slow.
  const QByteArrayView trimmed = QByteArrayView(text).trimmed();
  const char* position = trimmed.begin();
  // On text that is not a number `from_chars` doesn't move and the result stays 0, which makes the
  // date invalid below.
  const auto takeNumber = [&] {
    int number = 0;
    position = std::from_chars(position, trimmed.end(), number).ptr;
    if (position != trimmed.end() && *position == '-') ++position;
    return number;
  };
  const int year = takeNumber();
  const int month = takeNumber();
  const int day = takeNumber();
  const QDate date(year, month, day);
  // The position test rejects text after the day, so "2024-03-05T00:00" throws although its date
  // part is valid.
  if (position == trimmed.end() && date.isValid() && year >= 100 && year <= 9999) return date;
  ThrowMismatch(text, "a date");
}

QString DecodeXmlEntities(QString text) {
  if (!text.contains(u'&')) return text;
  return text.replace("&apos;", "'")
      .replace("&amp;", "&")
      .replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&quot;", "\"");
}

}  // namespace parvenzo
