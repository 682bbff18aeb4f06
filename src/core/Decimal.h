#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>
#include <string_view>

namespace parvenzo {

/// Whole currency units, as they are stored. Sums of them are held in `qint64`.
using Money = qint32;

/// Nothing when the amount is beyond what can be stored.
std::optional<Money> ToMoney(qint64 amount);

/// An exact number with four decimal places.
struct Decimal {
  static constexpr qint64 Scale = 10'000;

  static constexpr Decimal FromWhole(qint64 whole) { return {whole * Scale}; }

  /// The nearest whole number, halves going to the even one.
  qint64 Rounded() const;

  /// Nothing when the sum leaves the range.
  std::optional<Decimal> Plus(Decimal other) const;

  auto operator<=>(const Decimal&) const = default;

  qint64 TenThousandths = 0;
};

/// The number, written with a point, that `text` begins with: 0 when it begins with none, and
/// nothing when it is too large to hold.
std::optional<Decimal> LeadingNumber(std::string_view text);

/// Like `LeadingNumber`, but nothing unless the whole text is one number.
std::optional<Decimal> ParseDecimal(std::string_view text);

}  // namespace parvenzo
