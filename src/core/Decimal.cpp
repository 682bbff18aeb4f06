/*
 * Does exact arithmetic on 64-bit counts of ten-thousandths, and reads such numbers from text.
 * Both parsing functions run the same scanner once and differ in whether stray text or a lack of
 * digits matters. A result out of range comes back as an empty optional instead of wrapping.
 */
#include "core/Decimal.h"

#include <limits>
#include <utility>

namespace parvenzo {
namespace {

// One whole unit is held back for a fraction that rounds up to a full 10,000, as .99999 does, so
// the magnitude in `Scan` can't overflow.
constexpr qint64 LargestWhole = std::numeric_limits<qint64>::max() / Decimal::Scale - 1;

// With divisor 10,000, 25,000 is a tie on the even 2 and stays 2, while 35,000 is a tie on the odd
// 3 and becomes 4. Division truncates toward zero, so -35,000 steps from -3 to -4.
qint64 DivideHalfToEven(qint64 dividend, qint64 divisor) {
  const qint64 quotient = dividend / divisor;
  const qint64 twiceRemainder = 2 * qAbs(dividend % divisor);
  const bool awayFromZero =
      twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0);
  return awayFromZero ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}

/// Reads a number off the front of a text.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : Rest(text) {}

  std::optional<Decimal> Scan() {
    SkipSpaces();
    const bool negative = Take('-');
    if (!negative) Take('+');

    qint64 whole = 0;
    while (const auto digit = TakeDigit()) {
      whole = whole * 10 + *digit;
      if (whole > LargestWhole) return std::nullopt;
    }
    // The sign is applied last, so a negative number rounds as its positive twin does.
    const qint64 magnitude = whole * Decimal::Scale + (Take('.') ? ScanFraction() : 0);
    SkipSpaces();
    return Decimal{negative ? -magnitude : magnitude};
  }

  // Meaningful only after `Scan`. `SawDigit` rejects a lone sign or point, while ".5" and "5."
  // pass.
  bool TextWasOneNumber() const { return SawDigit && Rest.empty(); }

 private:
  qint64 ScanFraction() {
    // Five places, and a sixth that only says whether anything follows, decide every rounding.
    qint64 millionths = 0;
    qint64 weight = 100'000;
    while (const auto digit = TakeDigit()) {
      if (weight > 1) {
        millionths += *digit * weight;
        weight /= 10;
      } else if (*digit != 0) {
        // ".12345" gives 123,450, a tie that goes to the even 1,234. ".123450001" gives 123,451,
        // which is past the tie and becomes 1,235.
        millionths |= 1;
      }
    }
    return DivideHalfToEven(millionths, 100);
  }

  bool Take(char character) {
    if (!Rest.starts_with(character)) return false;
    Rest.remove_prefix(1);
    return true;
  }

  std::optional<int> TakeDigit() {
    if (Rest.empty() || Rest.front() < '0' || Rest.front() > '9') return std::nullopt;
    const int digit = Rest.front() - '0';
    Rest.remove_prefix(1);
    SawDigit = true;
    return digit;
  }

  void SkipSpaces() {
    while (!Rest.empty() && static_cast<unsigned char>(Rest.front()) <= ' ') Rest.remove_prefix(1);
  }

  std::string_view Rest;
  bool SawDigit = false;
};

}  // namespace

std::optional<Money> ToMoney(qint64 amount) {
  if (!std::in_range<Money>(amount)) return std::nullopt;
  return static_cast<Money>(amount);
}

qint64 Decimal::Rounded() const {
  return DivideHalfToEven(TenThousandths, Scale);
}

std::optional<Decimal> Decimal::Plus(Decimal other) const {
  Decimal sum;
  if (qAddOverflow(TenThousandths, other.TenThousandths, &sum.TenThousandths)) return std::nullopt;
  return sum;
}

std::optional<Decimal> LeadingNumber(std::string_view text) {
  return NumberScanner(text).Scan();
}

std::optional<Decimal> ParseDecimal(std::string_view text) {
  NumberScanner scanner(text);
  const auto number = scanner.Scan();
  return scanner.TextWasOneNumber() ? number : std::nullopt;
}

}  // namespace parvenzo
