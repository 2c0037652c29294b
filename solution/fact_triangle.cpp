#include "solution/fact_triangle.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/given_pair.h"
#include "numbers/real_number.h"
#include "solution/exact_form.h"

namespace rt {
namespace {

using Lengths = std::array<Real, kQuantityCount>;
using ExactLengths = std::array<SurdValue, kQuantityCount>;

std::size_t Index(Quantity q) { return static_cast<std::size_t>(q); }

Lengths LengthsOf(const Real& a, const Real& b) {
  const Real c = sqrt(a * a + b * b);
  return {a, b, c, a * b / c, a * a / c, b * b / c};
}

// The definitions of the facts on binary floats; they add, subtract,
// multiply and divide.
struct RealArithmetic {
  const Lengths& lengths;

  Real Length(Quantity q) const { return lengths[Index(q)]; }
  static Real Number(int n) { return Real(n); }
  static Real Add(const Real& x, const Real& y) { return x + y; }
  static Real Sub(const Real& x, const Real& y) { return x - y; }
  static Real Mul(const Real& x, const Real& y) { return x * y; }
  static Real Div(const Real& x, const Real& y) { return x / y; }
  static Real Negate(const Real& x) { return -x; }
  static Real Sqrt(const Real& x) { return sqrt(x); }
  static Real SingleSquare(const Real& x) { return x * x; }
};

// The fact's value on the triangle with the legs a and b.
Real ValueOn(const Fact& fact, const Real& a, const Real& b) {
  if (fact.kind == FactKind::Angle) return Atan(fact.beta ? b / a : a / b) * 180 / Pi();
  const Lengths six = LengthsOf(a, b);
  RealArithmetic arithmetic{six};
  return EvaluateFormula(DefinitionOf(fact).value(), arithmetic);
}

// The same fact of the mirrored triangle, a and b exchanged; a sum's
// terms in one order, so that a + b is its own mirror.
Fact Mirrored(Fact fact) {
  fact.first = MirrorOf(fact.first);
  fact.second = MirrorOf(fact.second);
  fact.beta = !fact.beta;
  return fact;
}
Fact Normalised(Fact fact) {
  const bool angular = fact.kind == FactKind::Angle || fact.kind == FactKind::Sine ||
                       fact.kind == FactKind::Cosine || fact.kind == FactKind::Tangent;
  const bool twoLengths =
      fact.kind == FactKind::Ratio || fact.kind == FactKind::Sum || fact.kind == FactKind::Difference;
  if (!angular) fact.beta = false;
  if (!twoLengths) fact.second = Quantity::A;
  if (!twoLengths && fact.kind != FactKind::Length) fact.first = Quantity::A;
  if (fact.kind == FactKind::Sum && fact.second < fact.first) std::swap(fact.first, fact.second);
  return fact;
}
bool TellsLegsApart(const Fact& fact) { return Normalised(Mirrored(fact)) != Normalised(fact); }

bool Between(const Real& value, int low, int high) { return low < value && value < high; }

// Why a fact alone fits no right triangle; empty where it may fit one.
std::string OutOfRange(const Fact& fact, const Real& value) {
  const std::string name = FactName(fact);
  switch (fact.kind) {
    case FactKind::Angle: return Between(value, 0, 90) ? "" : "Ъгълът " + name + " е остър: между 0° и 90°.";
    case FactKind::Sine:
    case FactKind::Cosine: return Between(value, 0, 1) ? "" : name + " на остър ъгъл е между 0 и 1.";
    case FactKind::Difference: return "";
    case FactKind::Ratio:
    case FactKind::Tangent: return value > 0 ? "" : name + " е положително число.";
    default: return value > 0 ? "" : name + " е дължина (или лице): положително число.";
  }
}

// The shape of a triangle with hypotenuse 1, by a parameter t in (0, 1):
// t = tg(θ/2) where θ is the angle opposite b.
std::pair<Real, Real> ShapeAt(const Real& t) {
  const Real square = t * t;
  return {(1 - square) / (1 + square), 2 * t / (1 + square)};
}

// The equation in the shape that the two facts leave: zero where both
// hold once the size is fixed by one of them. None where the size fact
// cannot hold at that shape.
class ShapeEquation {
 public:
  ShapeEquation(const Fact& shape, const Real& shapeValue, const Fact& size, const Real& sizeValue)
      : shape_(shape), shapeValue_(shapeValue), size_(size), sizeValue_(sizeValue) {}

  std::optional<Real> At(const Real& t) const {
    const auto [a, b] = ShapeAt(t);
    const Real shaped = ValueOn(shape_, a, b);
    if (DegreeOf(shape_) == 0) return shaped - shapeValue_;
    const std::optional<Real> scale = ScaleAt(a, b);
    if (!scale) return std::nullopt;
    return shaped * IntPower(*scale, DegreeOf(shape_)) - shapeValue_;
  }

  // The hypotenuse that makes the size fact hold at the shape (a, b).
  std::optional<Real> ScaleAt(const Real& a, const Real& b) const {
    // A size fact that vanishes at this shape (b − a and hc − b₁ at the
    // isosceles one) fixes no size there: what is left of it is rounding,
    // and dividing by it would make a triangle of any size at all.
    const Real unit = ValueOn(size_, a, b);
    if (abs(unit) <= (a + b) * Real("1e-30")) return std::nullopt;
    const Real power = sizeValue_ / unit;
    if (power <= 0) return std::nullopt;
    return DegreeOf(size_) == 2 ? sqrt(power) : power;
  }

 private:
  Fact shape_;
  Real shapeValue_;
  Fact size_;
  Real sizeValue_;
};

// The parameter t of the grid point u: dense near both ends of (0, 1).
Real ParameterAt(const Real& u) { return 1 / (1 + Exp(-u)); }

// The point where the equation's sign changes between the grid points
// first and last, by halving.
Real Halved(const ShapeEquation& equation, Real first, Real last, bool firstNegative) {
  constexpr int kHalvings = 180;
  for (int n = 0; n < kHalvings; ++n) {
    const Real middle = (first + last) / 2;
    const std::optional<Real> there = equation.At(ParameterAt(middle));
    if (!there) break;
    ((*there < 0) == firstNegative ? first : last) = middle;
  }
  return ParameterAt((first + last) / 2);
}

// Whether x, on the side of zero that `negative` says, is nearer zero than y.
bool Nearer(const Real& x, const Real& y, bool negative) { return negative ? x > y : x < y; }
bool OnSide(const Real& x, bool negative) { return negative ? x < 0 : x > 0; }

// Where the equation, of one sign at the grid points left, middle and
// right, dips towards zero at the middle one: the lowest point of the dip,
// by golden section; and the roots there, where it reaches zero or beyond.
void AddDipRoots(const ShapeEquation& equation, const Real& left, const Real& right, bool negative,
                 const Real& tolerance, std::vector<Real>& roots) {
  constexpr int kGoldenSteps = 160;
  const Real golden = (sqrt(Real(5)) - 1) / 2;
  Real low = left;
  Real high = right;
  for (int n = 0; n < kGoldenSteps; ++n) {
    const Real x = high - golden * (high - low);
    const Real y = low + golden * (high - low);
    const auto vx = equation.At(ParameterAt(x));
    const auto vy = equation.At(ParameterAt(y));
    if (!vx || !vy) return;
    if (Nearer(*vx, *vy, negative)) {
      high = y;
    } else {
      low = x;
    }
  }
  const Real lowest = (low + high) / 2;
  const std::optional<Real> dip = equation.At(ParameterAt(lowest));
  if (!dip) return;
  if (OnSide(-*dip, negative)) {
    roots.push_back(Halved(equation, left, lowest, negative));
    roots.push_back(Halved(equation, lowest, right, !negative));
  } else if (abs(*dip) <= tolerance) {
    roots.push_back(ParameterAt(lowest));
  }
}

// The parameters t in [from, 1) (from 0, or from the isosceles triangle's
// √2 − 1 where the legs' order is free) where the equation is zero: where its sign
// changes on a grid dense near both ends; and where, between two grid
// points, it dips to zero and back (two roots close together, or one
// that only touches zero, as c : hc = 2 at the isosceles triangle).
std::vector<Real> Roots(const ShapeEquation& equation, const Real& from, const Real& tolerance) {
  constexpr int kSteps = 1600;
  constexpr double kSpan = 46;  // t from about 1e-20 to 1 − 1e-20
  // Where the root only touches zero, the equation there is as near zero as
  // the givens' 40 digits allow, no nearer.
  const Real touching = tolerance * Real("1e10");
  // From the isosceles triangle on: its parameter is logit(√2 − 1) =
  // ln(1/√2) = −ln 2/2.
  const Real start = from > 0 ? -Ln2() / 2 : Real(-kSpan);
  std::vector<Real> roots;
  const Real isosceles = sqrt(Real(2)) - 1;
  if (const auto there = equation.At(isosceles); from <= isosceles && there && abs(*there) <= touching) {
    roots.push_back(isosceles);
  }
  std::vector<Real> grid;
  std::vector<std::optional<Real>> values;
  for (int k = 0; k < kSteps; ++k) {
    grid.push_back(start + (kSpan - start) * k / kSteps);
    values.push_back(equation.At(ParameterAt(grid.back())));
  }
  for (std::size_t k = 1; k < grid.size(); ++k) {
    const auto& before = values[k - 1];
    const auto& now = values[k];
    if (before && now && (*before < 0) != (*now < 0)) {
      roots.push_back(Halved(equation, grid[k - 1], grid[k], *before < 0));
    }
  }
  for (std::size_t k = 1; k + 1 < grid.size(); ++k) {
    const auto& left = values[k - 1];
    const auto& middle = values[k];
    const auto& right = values.at(k + 1);  // bounds-checked: the grid's last point has no right
    if (!left || !middle || !right) continue;
    const bool negative = *middle < 0;
    const bool dips = OnSide(*left, negative) && OnSide(*right, negative) &&
                      Nearer(*middle, *left, negative) && !Nearer(*right, *middle, negative);
    if (dips) AddDipRoots(equation, grid[k - 1], grid[k + 1], negative, touching, roots);
  }
  return roots;
}

// Shapes at which a dependence of the facts shows.
constexpr std::array<const char*, 3> kProbes = {"0.213", "0.5", "0.771"};

bool Close(const Real& x, const Real& y, const Real& scale) { return abs(x - y) <= scale * Real("1e-30"); }

// A fraction near x with a small denominator, where one is within the
// precision of the givens (40 digits); from the continued fraction of x.
// Only a guess: the exact triangle it leads to is checked against the
// facts exactly.
std::optional<BigRational> NearFraction(const Real& x) {
  BigInteger p0 = 0;
  BigInteger q0 = 1;
  BigInteger p1 = 1;
  BigInteger q1 = 0;
  Real rest = x;
  for (int n = 0; n < 60; ++n) {
    const Real whole = floor(rest);
    const BigInteger term = whole.convert_to<BigInteger>();
    const BigInteger p = term * p1 + p0;
    const BigInteger q = term * q1 + q0;
    if (q > BigInteger("1000000000000000000")) return std::nullopt;
    if (abs(Real(p) / Real(q) - x) <= abs(x) * Real("1e-32")) return BigRational(p, q);
    p0 = p1;
    q0 = q1;
    p1 = p;
    q1 = q;
    const Real fraction = rest - whole;
    if (fraction == 0) return std::nullopt;
    rest = 1 / fraction;
  }
  return std::nullopt;
}

ExactLengths ExactLengthsOf(const SurdValue& a, const SurdValue& b) {
  using namespace surd;
  const SurdValue c = Sqrt(Add(Mul(a, a), Mul(b, b)));
  return {a, b, c, Div(Mul(a, b), c), Div(Mul(a, a), c), Div(Mul(b, b), c)};
}

bool IsZero(const SurdValue& x) { return x && x->Sign() == 0; }

// Whether the fact holds exactly on the exact triangle; an angle only
// where it is 30°, 45° or 60°.
bool HoldsExactly(const Fact& fact, const FactValue& given, const ExactLengths& six) {
  using namespace surd;
  if (fact.kind == FactKind::Angle) {
    if (!given.value.exact()) return false;
    const SurdValue tangent = Div(six[Index(fact.beta ? Quantity::B : Quantity::A)],
                                  six[Index(fact.beta ? Quantity::A : Quantity::B)]);
    const SurdValue square = Mul(tangent, tangent);
    for (const auto& [degrees, tangentSquare] :
         {std::pair{30, BigRational(1, 3)}, std::pair{45, BigRational(1)}, std::pair{60, BigRational(3)}}) {
      if (given.value == CutDecimal::OfInteger(degrees)) return IsZero(Sub(square, Surd::Of(tangentSquare)));
    }
    return false;
  }
  SurdArithmetic arithmetic{six};
  const SurdValue value = EvaluateFormula(DefinitionOf(fact).value(), arithmetic);
  return given.exact && IsZero(Sub(value, given.exact));
}

// The row of the window that takes these two lengths, and whether in this
// order; -1 where none does.
std::pair<int, bool> RowOfLengths(Quantity first, Quantity second) {
  for (std::size_t row = 0; row < kGivenPairs.size(); ++row) {
    if (kGivenPairs[row].first == first && kGivenPairs[row].second == second)
      return {static_cast<int>(row), true};
    if (kGivenPairs[row].first == second && kGivenPairs[row].second == first)
      return {static_cast<int>(row), false};
  }
  return {-1, true};
}

// The exact triangle near the legs found, where the facts give it: legs
// whose squares are fractions, checked against both facts exactly; or, for
// two lengths given exactly (2,4; 5√2; 2 + √3), the row's own exact lengths.
std::optional<ExactLengths> ExactNear(const Real& a, const Real& b, const std::array<Fact, 2>& facts,
                                      const std::array<FactValue, 2>& values) {
  const auto holds = [&](const ExactLengths& six) {
    return HoldsExactly(facts[0], values[0], six) && HoldsExactly(facts[1], values[1], six);
  };
  const std::optional<BigRational> aSquare = NearFraction(a * a);
  const std::optional<BigRational> bSquare = NearFraction(b * b);
  if (aSquare && bSquare) {
    const ExactLengths six = ExactLengthsOf(surd::Sqrt(Surd::Of(*aSquare)), surd::Sqrt(Surd::Of(*bSquare)));
    if (holds(six)) return six;
  }
  // Legs whose product p = a·b is a fraction, and their sum s or their
  // difference d (a + b with c, S with P; b − a with S): the roots of
  // t² − s·t + p = 0, (s ∓ √(s² − 4p))/2, or b − a = d and a·b = p,
  // a = (√(d² + 4p) − d)/2.
  const std::optional<BigRational> product = NearFraction(a * b);
  const SurdValue half = Surd::Of(BigRational(1, 2));
  if (const std::optional<BigRational> sum = NearFraction(a + b); sum && product) {
    const SurdValue root = surd::Sqrt(Surd::Of(*sum * *sum - 4 * *product));
    const SurdValue smaller = surd::Mul(surd::Sub(Surd::Of(*sum), root), half);
    const SurdValue larger = surd::Mul(surd::Add(Surd::Of(*sum), root), half);
    const ExactLengths six = a < b ? ExactLengthsOf(smaller, larger) : ExactLengthsOf(larger, smaller);
    if (holds(six)) return six;
  }
  if (const std::optional<BigRational> difference = NearFraction(b - a); difference && product) {
    const SurdValue root = surd::Sqrt(Surd::Of(*difference * *difference + 4 * *product));
    const SurdValue first = surd::Mul(surd::Sub(root, Surd::Of(*difference)), half);
    const ExactLengths six = ExactLengthsOf(first, surd::Add(first, Surd::Of(*difference)));
    if (holds(six)) return six;
  }
  if (facts[0].kind != FactKind::Length || facts[1].kind != FactKind::Length) return std::nullopt;
  if (!values[0].exact || !values[1].exact) return std::nullopt;
  const auto [row, inOrder] = RowOfLengths(facts[0].first, facts[1].first);
  if (row < 0) return std::nullopt;
  const ExactLengths six =
      SurdLengthsOfSurds(row, *values[inOrder ? 0 : 1].exact, *values[inOrder ? 1 : 0].exact);
  // The row's lengths must be the triangle found, in its labelling; a
  // length with no exact form there (a root that does not denest) has none.
  const Lengths found = LengthsOf(a, b);
  const Real scale = a + b;
  bool any = false;
  for (std::size_t q = 0; q < kQuantityCount; ++q) {
    if (!six[q]) continue;
    if (!Close(RealOf(six[q]->Approximately()), found[q], scale)) return std::nullopt;
    any = true;
  }
  return any ? std::optional(six) : std::nullopt;
}

// The quantities of the triangle with the legs a and b, exact where the
// facts give its lengths exactly.
TriangleQuantities QuantitiesOfLegs(const Real& a, const Real& b, const std::optional<ExactLengths>& exact) {
  const Lengths six = LengthsOf(a, b);
  std::array<CutDecimal, kQuantityCount> lengths;
  for (std::size_t q = 0; q < kQuantityCount; ++q) lengths[q] = DecimalOf(six[q]);
  return QuantitiesOf(lengths, exact ? *exact : ExactLengths{});
}

// The legs of the triangle of the shape t whose size the equation's size
// fact fixes, where both facts hold on it: a sign change across a pole is
// no root.
std::optional<std::pair<Real, Real>> LegsAt(const ShapeEquation& equation, const std::array<Fact, 2>& facts,
                                            const std::array<Real, 2>& reals, const Real& t) {
  const auto [a0, b0] = ShapeAt(t);
  const std::optional<Real> scale = equation.ScaleAt(a0, b0);
  if (!scale) return std::nullopt;
  const Real a = a0 * *scale;
  const Real b = b0 * *scale;
  for (std::size_t i = 0; i < 2; ++i) {
    const Real unit = IntPower(*scale, DegreeOf(facts[i]));
    if (!Close(ValueOn(facts[i], a, b), reals[i], abs(reals[i]) + unit)) return std::nullopt;
  }
  return std::pair{a, b};
}

// Whether the triangle is among those found: where the equation only
// touches zero, its root is sure to some 20 digits, not 40.
bool Found(const FactSolution& solution, const Real& a, const Real& b) {
  const Real near = (a + b) * Real("1e-12");
  return std::any_of(
      solution.triangles.begin(), solution.triangles.end(), [&](const TriangleQuantities& found) {
        return abs(RealOf(found.values[0]) - a) <= near && abs(RealOf(found.values[1]) - b) <= near;
      });
}

}  // namespace

FactSolution SolveFacts(const Fact& first, const FactValue& firstValue, const Fact& second,
                        const FactValue& secondValue) {
  FactSolution solution;
  std::array<Fact, 2> facts = {first, second};
  std::array<FactValue, 2> values = {firstValue, secondValue};
  // X − Y = 0 says only that X = Y: the shape, as X : Y = 1 does.
  for (std::size_t i = 0; i < 2; ++i) {
    if (facts[i].kind == FactKind::Difference && values[i].value.IsZero()) {
      facts[i].kind = FactKind::Ratio;
      values[i] = {CutDecimal::OfInteger(1), Surd::Of(1)};
    }
  }
  const std::array<Real, 2> reals = {RealOf(values[0].value), RealOf(values[1].value)};
  for (std::size_t i = 0; i < 2; ++i) {
    solution.why = OutOfRange(facts[i], reals[i]);
    if (!solution.why.empty()) return solution;
  }
  if (Normalised(first) == Normalised(second)) {
    solution.why = "И двата факта са за " + FactName(first) + ": нужни са два различни.";
    return solution;
  }
  // The shape fact first: an angle or a ratio fixes the shape alone. (No
  // size is zero here: a difference that is, is a ratio now.)
  const bool secondShapes = DegreeOf(facts[0]) != 0 && DegreeOf(facts[1]) == 0;
  const std::size_t shape = secondShapes ? 1 : 0;
  const std::size_t size = 1 - shape;
  const bool unsized = DegreeOf(facts[size]) == 0;
  const ShapeEquation equation(facts[shape], reals[shape], facts[size], reals[size]);
  // Facts that do not tell the legs apart: the triangles with a ≤ b.
  solution.mirrorFits = !TellsLegsApart(first) && !TellsLegsApart(second);
  const Real from = solution.mirrorFits ? sqrt(Real(2)) - 1 : Real(0);
  const Real tolerance = abs(reals[shape]) * Real("1e-40") + Real("1e-45");
  // Facts of which one follows from the other (c and R, c and a₁ + b₁): the
  // equation holds at every shape, or at none.
  // Only the probes where the size fact can hold count: a − b = 1 has no
  // size where b is the longer leg.
  int defined = 0;
  const bool dependent = std::all_of(kProbes.begin(), kProbes.end(),
                                     [&](const char* probe) {
                                       const std::optional<Real> value = equation.At(Real(probe));
                                       defined += value ? 1 : 0;
                                       return !value || abs(*value) <= tolerance * Real("1e5");
                                     }) &&
                         defined > 0;
  if (dependent && !unsized) {
    solution.why = FactName(first) + " и " + FactName(second) +
                   " не определят триъгълника: едното следва от другото, нужно е друго дадено.";
    return solution;
  }
  const std::vector<Real> roots = Roots(equation, from, tolerance);
  if (unsized) {
    const bool fits = std::any_of(roots.begin(), roots.end(), [&](const Real& t) {
      const auto [a0, b0] = ShapeAt(t);
      return Close(ValueOn(facts[size], a0, b0), reals[size], abs(reals[size]) + 1);
    });
    if (fits) {
      solution.why =
          "Дадените определят само формата на триъгълника, не размера му: нужна е и дължина, лице или "
          "периметър.";
      return solution;
    }
  }
  for (const Real& t : unsized ? std::vector<Real>() : roots) {
    const std::optional<std::pair<Real, Real>> legs = LegsAt(equation, facts, reals, t);
    if (legs && !Found(solution, legs->first, legs->second)) {
      solution.triangles.push_back(
          QuantitiesOfLegs(legs->first, legs->second, ExactNear(legs->first, legs->second, facts, values)));
    }
  }
  if (solution.triangles.empty()) {
    solution.why = "Няма правоъгълен триъгълник, в който " + FactName(first) + " и " + FactName(second) +
                   " да са такива: двете дадени не могат да са верни заедно.";
  }
  if (solution.mirrorFits) {
    solution.mirrorFits = std::any_of(solution.triangles.begin(), solution.triangles.end(),
                                      [](const TriangleQuantities& t) { return t.values[0] != t.values[1]; });
  }
  return solution;
}

}  // namespace rt
