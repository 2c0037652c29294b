#include "solution/real_number.h"

namespace rt {

Real RealOf(const ExactDecimal& value) {
  const BigRational fraction = value.ToRational();
  return Real(numerator(fraction)) / Real(denominator(fraction));
}

ExactDecimal DecimalOf(const Real& value) {
  if (value == 0) return ExactDecimal::OfInteger(0);
  // The digits as a whole number: kSignificant + 2 of them.
  const int power = static_cast<int>(floor(log10(abs(value))).convert_to<long long>());
  const int shift = ExactDecimal::kSignificant + 1 - power;
  const Real scaled = value * pow(Real(10), shift);
  const BigInteger digits = trunc(scaled).convert_to<BigInteger>();
  const bool whole = trunc(scaled) == scaled;
  const ExactDecimal tens =
      ExactDecimal::OfInteger(pow(BigInteger(10), static_cast<unsigned>(std::abs(shift))));
  const ExactDecimal number = ExactDecimal::OfInteger(digits);
  ExactDecimal result = shift >= 0 ? *Divide(number, tens) : number * tens;
  return whole ? result : result.CutToSignificant(ExactDecimal::kSignificant);
}

Real Pi() {
  static const Real pi = 4 * atan(Real(1));
  return pi;
}

}  // namespace rt
