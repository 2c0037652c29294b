// The 50-digit floats' own functions against published constants (e, π,
// ln 2) and mpmath's values at 60 digits, to 45 digits.

#include "numbers/real_number.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

// Whether x equals the digits given, to 45 significant digits.
::testing::AssertionResult Near(const Real& x, const char* digits) {
  const Real expected(digits);
  if (abs(x - expected) <= abs(expected) * Real("1e-45")) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << x.str(50) << " is not " << digits;
}

constexpr const char* kE = "2.71828182845904523536028747135266249775724709369995957";
constexpr const char* kPi = "3.14159265358979323846264338327950288419716939937510582";

TEST(RealNumber, ExpAgreesWithPublishedValues) {
  EXPECT_TRUE(Near(Exp(Real(1)), kE));
  EXPECT_TRUE(Near(Exp(Real(0)), "1"));
  EXPECT_TRUE(Near(Exp(Real(-1)) * Real(kE), "1"));
  EXPECT_TRUE(Near(Exp(Ln2() * 10), "1024"));
  EXPECT_TRUE(Near(Exp(-Ln2() * 3), "0.125"));
  // e^46 and e^−46: the ends of the solver's grid.
  EXPECT_TRUE(Near(Exp(Real(46)), "94961194206024488745.1336491171183231018171589210799878504381"));
  EXPECT_TRUE(Near(Exp(Real(-46)) * Exp(Real(46)), "1"));
  EXPECT_TRUE(Near(Exp(Real("0.5")), "1.64872127070012814684865078781416357165377610071014801157508"));
  EXPECT_TRUE(Near(Exp(Real(-1)), "0.367879441171442321595523770161460867445811131031767834507837"));
}

TEST(RealNumber, AtanOfTheSpecialTangentsIsTheirAngle) {
  EXPECT_TRUE(Near(Pi(), kPi));
  EXPECT_TRUE(Near(Atan(Real(1)) * 4, kPi));
  EXPECT_TRUE(Near(Atan(1 / sqrt(Real(3))) * 6, kPi));
  EXPECT_TRUE(Near(Atan(sqrt(Real(3))) * 3, kPi));
  EXPECT_TRUE(Near(Atan(2 + sqrt(Real(3))) * 12 / 5, kPi));  // 75°
  EXPECT_TRUE(Near(Atan(sqrt(Real(2)) - 1) * 8, kPi));       // 22,5°
  EXPECT_TRUE(Near(Atan(Real(-1)) * -4, kPi));
  EXPECT_TRUE(Near(Atan(Real("1e-20")), "9.99999999999999999999999999999999999999966666666666666666667e-21"));
  EXPECT_TRUE(Near(Atan(Real("1e20")), "1.570796326794896619221321691639751442098584699687552910487472629"));
  EXPECT_TRUE(Near(Atan(Real(2)), "1.10714871779409050301706546017853704007004764540143"));
  EXPECT_EQ(Atan(Real(0)), Real(0));
}

TEST(RealNumber, WholePowersAndTheDecimalOfAFloat) {
  EXPECT_EQ(IntPower(Real(2), 10), Real(1024));
  EXPECT_EQ(IntPower(Real(3), 5), Real(243));
  EXPECT_EQ(IntPower(Real(7), 0), Real(1));
  EXPECT_EQ(IntPower(Real(2), -3), Real("0.125"));
  EXPECT_TRUE(Near(IntPower(Real(10), -7), "1e-7"));
  EXPECT_TRUE(Near(Ln2(), "0.693147180559945309417232121458176568075500134360255"));
  // The float's digits as a decimal, cut and marked inexact where they go on.
  EXPECT_EQ(DecimalOf(Real("0.125")).PlainDigits(3), "0.125");
  EXPECT_TRUE(DecimalOf(Real("0.125")).exact());
  EXPECT_EQ(DecimalOf(Real(1000)).PlainDigits(0), "1000");
  EXPECT_TRUE(DecimalOf(Real(-20)).IsNegative());
  EXPECT_EQ((-DecimalOf(Real(-20))).PlainDigits(0), "20");
  EXPECT_EQ(DecimalOf(Real(1) / 3).RoundedToDecimals(10).PlainDigits(10), "0.3333333333");
  EXPECT_FALSE(DecimalOf(Real(1) / 3).exact());
  EXPECT_EQ(DecimalOf(Real("12345.678")).RoundedToDecimals(3).PlainDigits(3), "12345.678");
  EXPECT_EQ(DecimalOf(Real("0.00009999")).RoundedToDecimals(8).PlainDigits(8), "0.00009999");
  EXPECT_EQ(DecimalOf(Real(0)).PlainDigits(0), "0");
  EXPECT_EQ(DecimalOf(Real(1)).PlainDigits(0), "1");
  // 42 significant digits are kept, and a float with no more is exact:
  // 2⁻⁶⁰ has 42, 2⁻⁶¹ has 43 (then cut to 40 and marked inexact).
  const CutDecimal sixty = DecimalOf(IntPower(Real(2), -60));
  EXPECT_TRUE(sixty.exact());
  EXPECT_EQ(sixty.PlainDigits(60), "0.000000000000000000867361737988403547205962240695953369140625");
  const CutDecimal sixtyOne = DecimalOf(IntPower(Real(2), -61));
  EXPECT_FALSE(sixtyOne.exact());
  EXPECT_EQ(sixtyOne.PlainDigits(58), "0.0000000000000000004336808689942017736029811203479766845703");
}

}  // namespace
}  // namespace rt
