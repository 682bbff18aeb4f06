#pragma once

#include <pugixml.hpp>

#include <QDate>

#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "platform/Result.h"

// What the readers of the host's responses share. Private to this folder.
namespace parvenzo {

/// A value in a response that is missing or makes no sense. The functions below throw it, and each
/// parser turns it into its result: it never leaves the folder.
struct UnreadableValue {
  Failure Cause;
};

struct HostStatus {
  enum class Severity { Fine, Warning, Error };

  Severity Level = Severity::Fine;
  QString Text;
};

/// A response, parsed.
class HostAnswer {
 public:
  /// `statusName` names the element that answers the request.
  HostAnswer(const QByteArray& response, const char* statusName);

  /// Well-formed, and an answer to the request.
  bool IsReadable() const { return !Answers.empty(); }

  const std::vector<pugi::xml_node>& StatusElements() const { return Answers; }

  /// The message of the first error status, if there is one.
  std::optional<QString> ErrorMessage() const;

  /// The elements called `name` at any depth, but not inside each other, in document order.
  std::vector<pugi::xml_node> Elements(const char* name) const;

 private:
  pugi::xml_document Document;
  std::vector<pugi::xml_node> Answers;
};

/// What to tell the user when the answer about `subject` is not readable.
QString UnreadableAnswerText(const QString& subject);

HostStatus StatusOf(pugi::xml_node statusElement);

std::string_view RequiredAttribute(pugi::xml_node element, const char* name);

QString ToText(std::string_view utf8);
bool ToBoolean(std::string_view text);
/// The text must be one number.
Decimal ToNumber(std::string_view text);
/// The number that the text begins with, or 0.
Decimal ToLeadingNumber(std::string_view text);
Decimal CheckedSum(Decimal a, Decimal b);
Money CheckedMoney(qint64 amount);
/// The text must be year-month-day.
QDate ToDate(std::string_view text);

/// For a host that escapes names once more than XML does.
QString DecodeXmlEntities(QString text);

}  // namespace parvenzo
