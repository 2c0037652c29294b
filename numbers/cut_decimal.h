#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/big_numbers.h"

namespace rt {

// The decimal digits of a whole number n ≥ 0 ("0" for 0), written without
// Boost's stream formatting, which would bring the locale machinery into the
// WebAssembly module.
std::string DecimalDigits(BigInteger n);

// A decimal number cut after `kSignificant` significant digits: what a
// student's calculator would give with unlimited digits. Sums, differences
// and products are exact; a quotient or a square root that does not
// terminate is cut and marked inexact. The worked solution redoes every
// printed step with it, to tell "=" from "≈" and to know the digits a step
// really gives.
//
// An inexact value is the true one cut towards zero: the true value lies
// beyond it by less than a unit of its last digit, so rounding it half away
// from zero at any earlier digit gives the true value's rounding.
class CutDecimal {
 public:
  static constexpr int kSignificant = 40;

  CutDecimal() = default;
  static CutDecimal OfInteger(long long value);
  static CutDecimal OfInteger(const BigInteger& value);
  // The exact value of a binary double: 0.1 is 0.1000000000000000055511...
  static CutDecimal OfDouble(double value);
  // A plain decimal in ASCII: optional "-", digits, optional "." and digits,
  // optional exponent ("3.2", "-0.5", "1e-8"). Nothing else.
  static std::optional<CutDecimal> Parse(std::string_view text);

  // The value as a fraction, exactly.
  BigRational ToRational() const;
  // The nearest double, as the program would read the value's digits.
  double ToDouble() const;

  bool exact() const { return exact_; }
  bool IsZero() const { return mantissa_.is_zero(); }
  bool IsNegative() const { return mantissa_.sign() < 0; }
  // The power of ten of the first significant digit (3 for 1234.5, -2 for
  // 0.05); meaningless for zero.
  int LeadingPower() const { return exponent_ + DigitCount() - 1; }
  // Digits after the decimal point of the value as it stands (0 for 1200).
  int Decimals() const { return exponent_ < 0 ? -exponent_ : 0; }

  CutDecimal operator-() const;
  friend CutDecimal operator+(const CutDecimal& x, const CutDecimal& y);
  friend CutDecimal operator-(const CutDecimal& x, const CutDecimal& y);
  friend CutDecimal operator*(const CutDecimal& x, const CutDecimal& y);
  // Empty when dividing by zero.
  friend std::optional<CutDecimal> Divide(const CutDecimal& x, const CutDecimal& y);
  // Empty for a negative radicand.
  friend std::optional<CutDecimal> SquareRoot(const CutDecimal& x);

  // Rounded half away from zero to `decimals` digits after the point, or to
  // `significant` significant digits. The result counts as exact: it is the
  // number that gets printed.
  CutDecimal RoundedToDecimals(int decimals) const;
  CutDecimal RoundedToSignificant(int significant) const;
  // The first `significant` digits, the rest dropped: what stands before
  // an ellipsis ("11,07692307…" for 144/13). Inexact where any were dropped.
  CutDecimal CutToSignificant(int significant) const;

  // -1, 0 or 1; an inexact value compares by its digits.
  friend int Compare(const CutDecimal& x, const CutDecimal& y);
  friend bool operator==(const CutDecimal& x, const CutDecimal& y) { return Compare(x, y) == 0; }

  // The magnitude's digits in positional notation, with at least
  // `decimals` digits after the point ("0.50" for 0.5 and 2), a "." as the
  // point and no sign; without a fraction, no point.
  std::string PlainDigits(int decimals = 0) const;

 private:
  using Integer = BigInteger;

  Integer mantissa_;  // signed, with no zero at its end; 0 for zero
  int exponent_ = 0;  // the value is mantissa x 10^exponent
  bool exact_ = true;

  int DigitCount() const;  // of the mantissa's magnitude; 0 for zero
  void Normalise();
  void CutTo(int significant);  // drops digits beyond `significant`, marking the value inexact
};

}  // namespace rt
