/*
 * Tests the reading of decimal text, its rounding and its limits. LeadingNumber takes the number
 * at the start of a text and gives 0 where there is none, while ParseDecimal refuses a text that
 * is not a number as a whole.
 */
#include "core/Decimal.h"
#include "support/Values.h"

namespace parvenzo {
namespace {

// A half goes to the even neighbour, so 1234.50 gives 1234 but 1235.50 gives 1236. The last case,
// counted in ten-thousandths, is beyond 2^53, up to which a double holds every whole number.
TEST(Decimal, ReadsExactlyAndRoundsHalvesToEven) {
  const std::pair<const char*, qint64> cases[] = {{"1234.50", 1234},
                                                  {"1235.50", 1236},
                                                  {"-0.5", 0},
                                                  {"-1.5", -2},
                                                  {"-2.5", -2},
                                                  {"2.5001", 3},
                                                  {"2.4999", 2},
                                                  {" +7 ", 7},
                                                  {".5", 0},
                                                  {"12 apples", 12},
                                                  {"apples", 0},
                                                  {"", 0},
                                                  {"90071992547409.5", 90'071'992'547'410}};
  for (const auto& [text, rounded] : cases) {
    EXPECT_EQ(LeadingNumber(text).value().Rounded(), rounded) << text;
  }
  // Decimal counts ten-thousandths. 0.00005 is exactly half of one and goes to the even 0;
  // anything above the half gives 1.
  EXPECT_EQ(LeadingNumber("0.00005"), Decimal{0});
  EXPECT_EQ(LeadingNumber("0.000050001"), Decimal{1});
}

TEST(Decimal, RefusesWhatItCannotHold) {
  EXPECT_FALSE(LeadingNumber("99999999999999999999"));
  // Each number fits by itself as 9 * 10^18 ten-thousandths, but their sum passes the 64-bit
  // limit.
  EXPECT_FALSE(LeadingNumber("900000000000000")->Plus(*LeadingNumber("900000000000000")));
  EXPECT_FALSE(ToMoney(2'147'483'648));
  EXPECT_TRUE(ToMoney(-2'147'483'648));
  for (const char* text : {"", "-", ".", "12 apples", "1.2.3"})
    EXPECT_FALSE(ParseDecimal(text)) << text;
}

}  // namespace
}  // namespace parvenzo
