#include "numbers/real_number.h"

namespace rt {

Real RealOf(const CutDecimal& value) {
  const BigRational fraction = value.ToRational();
  return Real(numerator(fraction)) / Real(denominator(fraction));
}

Real IntPower(Real x, int n) {
  if (n < 0) return 1 / IntPower(x, -n);
  Real result = 1;
  for (; n > 0; n >>= 1, x *= x) {
    if ((n & 1) != 0) result *= x;
  }
  return result;
}

namespace {

// The sum of a series whose terms shrink: until a term no longer changes
// the sum.
template <typename Term>
Real SeriesSum(Term term) {
  Real sum = 0;
  for (int n = 0;; ++n) {
    const Real next = sum + term(n);
    if (next == sum) return sum;
    sum = next;
  }
}

}  // namespace

const Real& Ln2() {
  static const Real ln2("0.693147180559945309417232121458176568075500134360255254120680009");
  return ln2;
}

CutDecimal DecimalOf(const Real& value) {
  if (value == 0) return CutDecimal::OfInteger(0);
  // The digits as a whole number: kSignificant + 2 of them.
  const Real magnitude = abs(value);
  int power = 0;
  while (magnitude >= IntPower(10, power + 1)) ++power;
  while (magnitude < IntPower(10, power)) --power;
  const int shift = CutDecimal::kSignificant + 1 - power;
  const Real scaled = value * IntPower(10, shift);
  const BigInteger digits = trunc(scaled).convert_to<BigInteger>();
  const bool whole = trunc(scaled) == scaled;
  const CutDecimal tens = CutDecimal::OfInteger(pow(BigInteger(10), static_cast<unsigned>(std::abs(shift))));
  const CutDecimal number = CutDecimal::OfInteger(digits);
  CutDecimal result = shift >= 0 ? *Divide(number, tens) : number * tens;
  return whole ? result : result.CutToSignificant(CutDecimal::kSignificant);
}

Real Pi() {
  static const Real pi("3.14159265358979323846264338327950288419716939937510582097494459");
  return pi;
}

Real Exp(const Real& x) {
  // x = k·ln 2 + r with |r| ≤ ln 2 / 2, and e^r by its series.
  const Real k = round(x / Ln2());
  const Real r = x - k * Ln2();
  Real term = 1;
  const Real sum = SeriesSum([&](int n) {
    if (n > 0) term = term * r / n;
    return term;
  });
  return ldexp(sum, static_cast<int>(k.convert_to<long long>()));
}

Real Atan(const Real& x) {
  if (x < 0) return -Atan(-x);
  if (x > 1) return Pi() / 2 - Atan(1 / x);
  // Three halvings of the angle (tan θ/2 = tan θ / (1 + √(1 + tan²θ)))
  // leave at most π/32, where the series falls fast.
  Real t = x;
  for (int n = 0; n < 3; ++n) t = t / (1 + sqrt(1 + t * t));
  const Real square = t * t;
  Real power = t;
  const Real sum = SeriesSum([&](int n) {
    if (n > 0) power = -power * square;
    return power / (2 * n + 1);
  });
  return 8 * sum;
}

}  // namespace rt
