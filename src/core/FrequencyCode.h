#pragma once

#include <QString>

#include <array>

namespace parvenzo {

/// How often an expense is paid. The numbers are stored.
enum class FrequencyCode : qint16 {
  OneTime,
  Weekly,
  BiWeekly,
  SemiMonthly,
  Monthly,
  BiMonthly,
  Quarterly,
  SemiAnnually,
  Annually,
};

/// In code order.
inline constexpr std::array FrequencyNames{"One Time",     "Weekly",        "Bi-Weekly",
                                           "Semi-Monthly", "Monthly",       "Bi-Monthly",
                                           "Quarterly",    "Semi-Annually", "Annually"};

QString FrequencyNameOf(FrequencyCode code);

/// `OneTime` for anything but an exact name.
FrequencyCode FrequencyCodeOf(const QString& name);

}  // namespace parvenzo
