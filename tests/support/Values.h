#pragma once

#include <gmock/gmock.h>

#include <QDate>
#include <QStringList>

#include <ostream>

#include "platform/Dialogs.h"

// Short ways to write values, and readable forms of them for failed expectations.

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << testing::PrintToString(bytes.left(2000).toStdString());
}

inline void PrintTo(QDate date, std::ostream* out) {
  PrintTo(date.toString(Qt::ISODate), out);
}

namespace parvenzo {

inline void PrintTo(const Message& message, std::ostream* out) {
  ::PrintTo(message.Title + ": " + message.Text, out);
}

/// "" is no date.
inline QDate Day(const char* iso) {
  return QDate::fromString(iso, Qt::ISODate);
}

/// The day that most tests take place on. Its week begins on the 13th; week 6 ends on 30 January.
inline const QDate Wednesday(2026, 12, 16);
inline const QDate Saturday(2026, 12, 19);

MATCHER_P(HasText, part, "") {
  return arg.contains(part);
}

MATCHER_P2(IsMessage, title, part, "") {
  return arg.Title == title && arg.Text.contains(part);
}

}  // namespace parvenzo
