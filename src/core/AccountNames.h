#pragma once

#include <QHash>

#include <span>

#include "core/ProjectData.h"

// The host joins the levels of an account's name with colons: "Premises:Rent".
namespace parvenzo {

/// Equal for names that differ only in letter case or in the spaces around them.
QString NameKey(const QString& name);

QString LastNameSegment(const QString& name);
QString TruncateToThreeLevels(const QString& name);

/// "1000 · Assets:1100 · Savings" becomes "Assets:Savings".
QString StripAccountNumbers(const QString& name);

/// Finds the account that a report names, whatever the letter case and the spaces around the name.
/// An account that the host returned in this run goes before one that is merely stored, which may
/// have been deleted since.
class AccountIndex {
 public:
  enum class NameKind { Short, Full };

  AccountIndex(std::span<const AccountRecord> accounts, NameKind kind);

  std::optional<int> SlotOf(const QString& name) const;

 private:
  QString StoredKey(const QString& name) const;

  NameKind Kind;
  QHash<QString, int> ReturnedSlots;
  QHash<QString, int> StoredSlots;
};

}  // namespace parvenzo
