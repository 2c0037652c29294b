/*
 * Tests CutDecimal, a decimal number type that marks each value as exact or inexact. The cases
 * cover: reading plain decimal text, the exact binary value of a double, converting back to the
 * nearest double, exact sums and products, quotients and roots cut after forty significant digits,
 * rounding half away from zero, comparing across scales, writing digits, and converting to and
 * from BigRational and BigInteger. The helper D turns a literal into a value, and Show renders the
 * sign, the plain digits and a trailing "~" for inexact results. Each expectation therefore checks
 * the value and its exactness in one string.
 */
#include "numbers/cut_decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

// Calls value() on the parsed optional, so a literal that Parse rejects throws
// std::bad_optional_access and fails the test instead of producing a number.
CutDecimal D(std::string_view text) { return CutDecimal::Parse(text).value(); }

std::string Show(const CutDecimal& value) {
  // PlainDigits carries no sign, so Show adds "-" from IsNegative. The "-0" case then shows that a
  // negative zero does not survive parsing.
  return (value.IsNegative() ? "-" : "") + value.PlainDigits() + (value.exact() ? "" : "~");
}

// Used for Divide and SquareRoot, whose empty result (division by zero, a negative radicand) shows
// as "none".
std::string Show(const std::optional<CutDecimal>& value) { return value ? Show(*value) : "none"; }

TEST(CutDecimalTest, ReadsPlainDecimalsOnly) {
  struct Case {
    std::string_view text;
    std::string shown;  // "bad" where it is no plain decimal
  };
  // Accepted: exponents in either case with a sign, a leading or trailing point, leading zeros.
  // Trailing fractional zeros are dropped. Rejected: a comma, a second point, a bare exponent,
  // trailing letters and a leading space.
  const Case cases[] = {
      {"3.2", "3.2"},     {"-0.50", "-0.5"}, {"007", "7"},  {"1e-8", "0.00000001"},
      {"2.5E+3", "2500"}, {"12.", "12"},     {".5", "0.5"}, {"-0", "0"},
      {"", "bad"},        {"-", "bad"},      {"1e", "bad"}, {"3,2", "bad"},
      {"1.2.3", "bad"},   {"1e5x", "bad"},   {" 1", "bad"},
  };
  for (const Case& c : cases) {
    const auto value = CutDecimal::Parse(c.text);
    EXPECT_EQ(value ? Show(*value) : "bad", c.shown) << c.text;
  }
}

TEST(CutDecimalTest, KnowsTheBinaryValueOfADouble) {
  // A double is a binary fraction, so its decimal expansion ends; here 0.1 shows all 55 fractional
  // digits and carries no "~".
  EXPECT_EQ(Show(CutDecimal::OfDouble(0.1)), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(Show(CutDecimal::OfDouble(-6.4)), "-6.4000000000000003552713678800500929355621337890625");
  EXPECT_EQ(Show(CutDecimal::OfDouble(0x1p70)), "1180591620717411303424");
  // The value rounded to float and widened back to double, so the digits are those of
  // single-precision 3.2.
  EXPECT_EQ(Show(CutDecimal::OfDouble(static_cast<float>(3.2))), "3.2000000476837158203125");
  EXPECT_TRUE(CutDecimal::OfDouble(0.0).IsZero());
  EXPECT_EQ(Show(CutDecimal::OfInteger(-120)), "-120");
}

// Back to the double nearest, as the program reads the digits; a double
// comes back as itself.
TEST(CutDecimalTest, GivesTheNearestDouble) {
  EXPECT_EQ(D("-2.5").ToDouble(), -2.5);
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("1e-20").ToDouble(), 1e-20);
  // Thirty typed digits come back as the double nearest to them, which keeps seventeen significant
  // digits.
  EXPECT_EQ(D("123456789012345678901234567890").ToDouble(), 1.2345678901234568e29);
  EXPECT_EQ(CutDecimal::OfDouble(-6.4).ToDouble(), -6.4);
  EXPECT_EQ(CutDecimal().ToDouble(), 0.0);
}

TEST(CutDecimalTest, SumsAndProductsAreExact) {
  EXPECT_EQ(Show(D("0.1") + D("0.2")), "0.3");
  // Sums keep every digit: 31 integer and 30 fractional digits, with no forty-digit cut and no
  // "~".
  EXPECT_EQ(Show(D("1e30") + D("1e-30")), "1000000000000000000000000000000.000000000000000000000000000001");
  EXPECT_EQ(Show(D("2.5") - D("7.25")), "-4.75");
  EXPECT_EQ(Show(D("-1.5") * D("-1.5")), "2.25");
  EXPECT_EQ(Show(D("3") - D("3")), "0");
  // A zero difference is not negative, so Show prints "0" and never "-0".
  EXPECT_FALSE((D("3") - D("3")).IsNegative());
}

TEST(CutDecimalTest, QuotientsAndRootsAreCutAfterFortyDigits) {
  // Cut, not rounded: forty significant digits end in 7, while the next digit of 144/13 is 6, so
  // rounding would have given 8.
  EXPECT_EQ(Show(Divide(D("144"), D("13"))), "11.07692307692307692307692307692307692307~");
  // A quotient that terminates within the limit stays exact and prints with no "~".
  EXPECT_EQ(Show(Divide(D("-1"), D("8"))), "-0.125");
  EXPECT_EQ(Show(Divide(D("1"), D("0"))), "none");
  EXPECT_EQ(Show(SquareRoot(D("2"))), "1.414213562373095048801688724209698078569~");
  // A perfect square's root is exact: 1.44 gives 1.2 with no mark.
  EXPECT_EQ(Show(SquareRoot(D("1.44"))), "1.2");
  EXPECT_EQ(Show(SquareRoot(D("0.0000000001"))), "0.00001");
  EXPECT_EQ(Show(SquareRoot(D("-4"))), "none");
  // An inexact operand makes everything after it inexact.
  const CutDecimal third = *Divide(D("1"), D("3"));
  // The inexact flag spreads: multiplying the cut 1/3 by 3 stays inexact even though the exact
  // result would be 1.
  EXPECT_FALSE((third * D("3")).exact());
  EXPECT_FALSE((third + D("1")).exact());
}

TEST(CutDecimalTest, RoundsHalfAwayFromZero) {
  EXPECT_EQ(Show(D("2.25").RoundedToDecimals(1)), "2.3");
  EXPECT_EQ(Show(D("-2.25").RoundedToDecimals(1)), "-2.3");
  EXPECT_EQ(Show(D("2.2499").RoundedToDecimals(1)), "2.2");
  // The carry ripples past the point: 9.96 to one decimal becomes 10.0, printed as "10".
  EXPECT_EQ(Show(D("9.96").RoundedToDecimals(1)), "10");
  // A negative count rounds left of the point: -2 rounds to hundreds, 1234.5 to 1200.
  EXPECT_EQ(Show(D("1234.5").RoundedToDecimals(-2)), "1200");
  EXPECT_EQ(Show(D("0.004").RoundedToDecimals(2)), "0");
  // Significant digits count from the first nonzero digit: in 0.00012345, two of them keep
  // 0.00012.
  EXPECT_EQ(Show(D("3.2000000476").RoundedToSignificant(9)), "3.20000005");
  EXPECT_EQ(Show(D("0.00012345").RoundedToSignificant(2)), "0.00012");
  // A rounded value is the printed number: exact.
  EXPECT_TRUE(SquareRoot(D("2"))->RoundedToDecimals(7).exact());
}

TEST(CutDecimalTest, ComparesAcrossScales) {
  // Equality ignores the scale: trailing zeros and exponent notation do not change the result,
  // which is -1, 0 or 1.
  EXPECT_EQ(Compare(D("2.50"), D("2.5")), 0);
  EXPECT_EQ(Compare(D("-3"), D("2")), -1);
  EXPECT_EQ(Compare(D("-3"), D("-20")), 1);
  EXPECT_EQ(Compare(D("0.001"), D("1e-3")), 0);
  EXPECT_EQ(Compare(D("999"), D("1000")), -1);
  EXPECT_EQ(Compare(D("0"), D("-0.1")), 1);
  EXPECT_TRUE(D("1.10") == D("1.1"));
}

TEST(CutDecimalTest, WritesDigitsWithAtLeastTheDecimalsAsked) {
  // The argument is a minimum: 0.5 is padded to two decimals, but 0.0012 with 1 keeps all four of
  // its decimals.
  EXPECT_EQ(D("0.5").PlainDigits(2), "0.50");
  EXPECT_EQ(D("1200").PlainDigits(), "1200");
  EXPECT_EQ(D("0.0012").PlainDigits(1), "0.0012");
  EXPECT_EQ(D("0").PlainDigits(3), "0.000");
  // LeadingPower is the power of ten of the first nonzero digit: 1234.5 gives 3, 0.05 gives -2.
  // Decimals counts the fractional digits.
  EXPECT_EQ(D("1234.5").LeadingPower(), 3);
  EXPECT_EQ(D("0.05").LeadingPower(), -2);
  EXPECT_EQ(D("0.05").Decimals(), 2);
}

TEST(CutDecimalTest, GivesItsFractionAndWholeNumbersTheirDigits) {
  EXPECT_EQ(D("-0.25").ToRational(), BigRational(-1, 4));
  EXPECT_EQ(D("1.2e3").ToRational(), BigRational(1200));
  EXPECT_EQ(D("0").ToRational(), BigRational(0));
  EXPECT_EQ(Show(CutDecimal::OfInteger(BigInteger(-1500))), "-1500");
  // Eighteen digits at a time, the zeros inside a chunk kept.
  BigInteger big = 1;
  for (int i = 0; i < 40; ++i) big *= 10;
  // 10^40 + 5 spans three eighteen-digit chunks; the middle chunk is all zeros and must be padded
  // to full width, or the output would lose digits.
  EXPECT_EQ(DecimalDigits(big + 5), "1" + std::string(39, '0') + "5");
  EXPECT_EQ(DecimalDigits(BigInteger(0)), "0");
  EXPECT_EQ(DecimalDigits(BigInteger(123456789)), "123456789");
}

}  // namespace
}  // namespace rt
