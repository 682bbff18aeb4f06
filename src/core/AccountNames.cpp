/*
 * Takes account names apart at their colons and finds the slot of an account by name. AccountIndex
 * keeps two tables, one for names the host returned and one for stored names, each with its own
 * kind of key, and SlotOf tries them in that order. Slots are positions in the list given to the
 * constructor, so a change to that list calls for a new index.
 */
#include "core/AccountNames.h"

#include <QStringList>

namespace parvenzo {

QString NameKey(const QString& name) {
  return TrimSpaces(name).toUpper();
}

QString LastNameSegment(const QString& name) {
  // Without a colon, lastIndexOf gives -1 and the whole name is kept.
  return name.mid(name.lastIndexOf(u':') + 1);
}

QString TruncateToThreeLevels(const QString& name) {
  QString truncated;
  for (const QString& level : name.split(u':').mid(0, AccountLevels)) {
    // A colon is added only after some text, so empty levels at the start leave none behind.
    if (!truncated.isEmpty()) truncated += u':';
    truncated += level;
  }
  return truncated;
}

QString StripAccountNumbers(const QString& name) {
  constexpr QStringView joint = u" · ";
  QStringList levels = name.split(u':');
  for (QString& level : levels) {
    // Cuts at the first joint, so "1100 · Savings · Old" keeps "Savings · Old". A level without
    // one stays as it is.
    if (const qsizetype at = level.indexOf(joint); at >= 0) level.remove(0, at + joint.size());
  }
  return levels.join(u':');
}

AccountIndex::AccountIndex(std::span<const AccountRecord> accounts, NameKind kind) : Kind(kind) {
  const bool full = kind == NameKind::Full;
  // Backwards, so that of equal names the first slot is the one that stays.
  for (int slot = static_cast<int>(accounts.size()) - 1; slot >= 0; --slot) {
    const AccountRecord& account = accounts[slot];
    // A returned account is entered under its returned name alone, so an outdated stored name does
    // not lead to it. Free slots are left out.
    if (const auto& names = account.Returned) {
      ReturnedSlots.insert(NameKey(full ? names->FullName : names->ShortName), slot);
    } else if (!account.IsFree()) {
      StoredSlots.insert(StoredKey(full ? account.FullName.Text() : account.ShortName.Text()),
                         slot);
    }
  }
}

std::optional<int> AccountIndex::SlotOf(const QString& name) const {
  if (const auto found = ReturnedSlots.constFind(NameKey(name)); found != ReturnedSlots.end()) {
    return *found;
  }
  // A stored "????" fits many names. It is trusted only when the host has named no account.
  const QString key = StoredKey(name);
  if (!StoredSlots.contains(key) || (key.contains(u'?') && !ReturnedSlots.isEmpty())) {
    return std::nullopt;
  }
  return StoredSlots.value(key);
}

QString AccountIndex::StoredKey(const QString& name) const {
  using FullName = decltype(AccountRecord::FullName);
  using ShortName = decltype(AccountRecord::ShortName);
  // The name passes through the field's own type, so that a name looked up undergoes the same
  // conversion as one in storage. Without this, a name that storage alters would not be found.
  const QString trimmed = TrimSpaces(name);
  return (Kind == NameKind::Full ? FullName(trimmed).StoredText() : ShortName(trimmed).StoredText())
      .toUpper();
}

}  // namespace parvenzo
