/*
 * Gives the program its clock, locale, display facts and wait cursor from Qt's global state, and
 * so keeps no state of its own.
 */
#pragma once

#include "platform/Environment.h"

namespace parvenzo {

class QtEnvironment : public Environment {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
  QLocale Locale() const override { return QLocale::system(); }
  std::optional<DisplayDepth> Display() const override;
  bool IsAppThemed() const override;
  void Yield() override;
  void BeginWait() override;
  void EndWait() override;
  bool OpenDocument(const QString& path) override;
};

}  // namespace parvenzo
