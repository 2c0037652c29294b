#include "solution/triangle_quantities.h"

#include <utility>

namespace rt {
namespace {

CutDecimal Quotient(const CutDecimal& x, const CutDecimal& y) { return *Divide(x, y); }

CutDecimal Whole(long long n) { return CutDecimal::OfInteger(n); }

bool IsZero(const SurdValue& x) { return x && x->Sign() == 0; }

}  // namespace

CutDecimal DegreesOfTangent(const CutDecimal& x) {
  // tg(θ/2) = tg θ / (1 + √(1 + tg² θ)): halved until the series of arctan
  // converges at once, then the angle doubled back.
  static const CutDecimal kSmall = *CutDecimal::Parse("0.01");
  static const CutDecimal kNegligible = *CutDecimal::Parse("1e-45");
  static const CutDecimal kPi = *CutDecimal::Parse("3.14159265358979323846264338327950288419716939937510582");
  CutDecimal t = x;
  CutDecimal times = Whole(1);
  while (Compare(t, kSmall) > 0) {
    t = Quotient(t, Whole(1) + *SquareRoot(Whole(1) + t * t));
    times = times * Whole(2);
  }
  CutDecimal sum = Whole(0);
  CutDecimal power = t;
  const CutDecimal square = -(t * t);
  for (long long n = 1; Compare(power.IsNegative() ? -power : power, kNegligible) > 0; n += 2) {
    sum = sum + Quotient(power, Whole(n));
    power = (power * square).CutToSignificant(CutDecimal::kSignificant);
  }
  return Quotient(sum * times * Whole(180), kPi);
}

TriangleQuantities QuantitiesOf(const std::array<CutDecimal, kQuantityCount>& lengths,
                                const std::array<SurdValue, kQuantityCount>& exact) {
  const CutDecimal& a = lengths[0];
  const CutDecimal& b = lengths[1];
  const CutDecimal& c = lengths[2];
  const CutDecimal two = Whole(2);
  const CutDecimal alpha = DegreesOfTangent(Quotient(a, b));
  TriangleQuantities triangle;
  triangle.values = {a,
                     b,
                     c,
                     lengths[3],
                     lengths[4],
                     lengths[5],
                     Quotient(a * b, two),
                     a + b + c,
                     alpha,
                     Whole(90) - alpha,
                     Quotient(a, c),
                     Quotient(b, c),
                     Quotient(a, b),
                     Quotient(b, c),
                     Quotient(a, c),
                     Quotient(b, a),
                     Quotient(a + b - c, two),
                     Quotient(c, two),
                     Quotient(c, two)};
  using namespace surd;
  const SurdValue& ea = exact[0];
  const SurdValue& eb = exact[1];
  const SurdValue& ec = exact[2];
  const auto half = [](const SurdValue& x) { return Div(x, Surd::Of(2)); };
  const SurdValue tangent = Div(ea, eb);
  SurdValue alphaExact;
  SurdValue betaExact;
  for (const auto& [degrees, tangentSquare] :
       {std::pair{30, BigRational(1, 3)}, std::pair{45, BigRational(1)}, std::pair{60, BigRational(3)}}) {
    if (IsZero(Sub(Mul(tangent, tangent), Surd::Of(tangentSquare)))) {
      alphaExact = Surd::Of(degrees);
      betaExact = Surd::Of(90 - degrees);
    }
  }
  triangle.exactAngles = alphaExact.has_value();
  triangle.exact = {ea,
                    eb,
                    ec,
                    exact[3],
                    exact[4],
                    exact[5],
                    half(Mul(ea, eb)),
                    Add(Add(ea, eb), ec),
                    alphaExact,
                    betaExact,
                    Div(ea, ec),
                    Div(eb, ec),
                    tangent,
                    Div(eb, ec),
                    Div(ea, ec),
                    Div(eb, ea),
                    half(Sub(Add(ea, eb), ec)),
                    half(ec),
                    half(ec)};
  // Where a value is exact, its decimals come from it: a tie at the last
  // printed digit is then rounded as it truly lies.
  for (int i = 0; i < kTriangleQuantityCount; ++i) {
    if (triangle.exact[i]) triangle.values[i] = triangle.exact[i]->Approximately();
  }
  return triangle;
}

}  // namespace rt
