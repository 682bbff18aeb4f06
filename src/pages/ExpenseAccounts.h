#pragma once

#include <QStringList>

#include "core/ProjectData.h"

namespace parvenzo {

/// The drop-down items of the accounts that an expense can be named after. Each has three parts:
/// the indented short name, the type and the full name.
QStringList ExpenseAccountItems(const Table<AccountRecord>& accounts);

}  // namespace parvenzo
