/*
 * Maps frequency codes to names and back by position in `FrequencyNames`; a code outside that
 * array makes `at` throw `std::out_of_range`.
 */
#include "core/FrequencyCode.h"

namespace parvenzo {

QString FrequencyNameOf(FrequencyCode code) {
  return FrequencyNames.at(static_cast<size_t>(code));
}

FrequencyCode FrequencyCodeOf(const QString& name) {
  for (size_t code = 0; code < FrequencyNames.size(); ++code) {
    if (name == QLatin1String(FrequencyNames[code])) return static_cast<FrequencyCode>(code);
  }
  return FrequencyCode::OneTime;
}

}  // namespace parvenzo
