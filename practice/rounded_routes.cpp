#include "practice/rounded_routes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "model/relations.h"

namespace rt {
namespace {

// Closer than this to half a unit of the last place, a value in double
// arithmetic may round either way: both are taken.
constexpr double kTie = 1e-9;
constexpr double kSame = 1e-12;  // relative: two doubles of one value

// Doubles are plenty here: what is compared is a rounding to at most seven
// decimals, and a value at a tie is taken both ways.
struct DoubleAlgebra {
  const std::array<double, kQuantityCount>& lengths;
  static double Number(int n) { return n; }
  double Length(Quantity q) const { return lengths.at(static_cast<std::size_t>(q)); }
  static double Negate(double x) { return -x; }
  static double Sqrt(double x) { return x < 0 ? NAN : std::sqrt(x); }
  static double SingleSquare(double x) { return x * x; }
  static double Add(double x, double y) { return x + y; }
  static double Sub(double x, double y) { return x - y; }
  static double Mul(double x, double y) { return x * y; }
  static double Div(double x, double y) { return y == 0 ? NAN : x / y; }
};

bool Same(double x, double y) { return std::fabs(x - y) <= kSame * std::fabs(y); }

// A route in progress: the lengths known so far, each with the one value
// the student wrote down for it (NAN where not yet known).
using Known = std::array<double, kQuantityCount>;

// Where no relation has one unknown, the lengths that a quadratic gives:
// from a and b1, a1 (a² = a1·(a1 + b1)) or c (a² = (c − b1)·c); from b and
// a1 the same with the legs exchanged; from c and hc, a1 and b1 (roots of
// t² − c·t + hc² = 0) or a and b (their squares roots of x² − c²·x + c²·hc²).
std::vector<Quantity> QuadraticRoots(const Known& known) {
  const auto has = [&](Quantity q) { return !std::isnan(known.at(static_cast<std::size_t>(q))); };
  if (has(Quantity::A) && has(Quantity::B1)) return {Quantity::A1, Quantity::C};
  if (has(Quantity::B) && has(Quantity::A1)) return {Quantity::B1, Quantity::C};
  if (has(Quantity::C) && has(Quantity::Hc)) return {Quantity::A1, Quantity::B1, Quantity::A, Quantity::B};
  return {};
}

// Walks every route from the givens: each step computes a length not yet
// known by a relation whose other lengths are, and writes it down rounded
// or as it is. A route ends where it computes the sought length; its
// value then, before the answer's own rounding, is collected.
class RouteWalk {
 public:
  RouteWalk(Quantity sought, double scale) : sought_(sought), scale_(scale) {}

  void Walk(Known& known) {
    if (!visited_.insert(KeyOf(known)).second) return;
    for (const SolvedRelation& form : kSolvedRelations) {
      const auto q = static_cast<std::size_t>(form.quantity);
      if (!std::isnan(known.at(q))) continue;
      // A formula with a length not yet known gives NAN, and is passed by.
      DoubleAlgebra algebra{known};
      const double value = EvaluateFormula(form.formula, algebra);
      if (!std::isfinite(value) || value <= 0) continue;
      if (form.quantity == sought_) {
        ends_.push_back(value);
        continue;
      }
      WalkOnWith(known, q, value);
    }
  }

  // Writes the length down, whole or rounded, and walks on from each.
  void WalkOnWith(Known& known, std::size_t q, double value) {
    for (const double written : WrittenDown(value)) {
      known.at(q) = written;
      Walk(known);
      known.at(q) = NAN;
    }
  }

  const std::vector<double>& Ends() const { return ends_; }

 private:
  Quantity sought_;
  double scale_;
  std::vector<double> ends_;
  std::set<std::vector<long long>> visited_;

  // The value kept whole, or rounded (both ways at a tie).
  std::vector<double> WrittenDown(double value) const {
    const double scaled = value * scale_;
    const double down = std::floor(scaled);
    if (std::fabs(scaled - down - 0.5) < kTie) return {value, down / scale_, (down + 1) / scale_};
    return {value, std::floor(scaled + 0.5) / scale_};
  }

  // A route's lengths to some twelve digits: routes that reach the same
  // values go on alike.
  static std::vector<long long> KeyOf(const Known& known) {
    std::vector<long long> key;
    for (const double value : known) {
      if (std::isnan(value)) {
        key.push_back(-1);
        continue;
      }
      int exponent = 0;
      const double mantissa = std::frexp(value, &exponent);
      key.push_back(std::llround(mantissa * 1e12));
      key.push_back(exponent);
    }
    return key;
  }
};

}  // namespace

bool FollowsFromRoundingOnAnyRoute(const std::array<bool, kQuantityCount>& given,
                                   const TriangleLengths& lengths, Quantity sought, const CutDecimal& typed,
                                   int decimals) {
  if (decimals <= 0 || given.at(static_cast<std::size_t>(sought))) return false;
  const double scale = std::pow(10.0, decimals);
  Known known;
  for (std::size_t q = 0; q < kQuantityCount; ++q) known.at(q) = given.at(q) ? lengths.at(q).ToDouble() : NAN;
  const double exact = lengths.at(static_cast<std::size_t>(sought)).ToDouble();
  const double answer = typed.ToDouble() * scale;
  RouteWalk walk(sought, scale);
  walk.Walk(known);
  // Or it starts with a quadratic's root, written down whole or rounded.
  for (const Quantity root : QuadraticRoots(known)) {
    const auto q = static_cast<std::size_t>(root);
    if (root != sought) walk.WalkOnWith(known, q, lengths.at(q).ToDouble());
  }
  // The answer is a route's value rounded; the exact value is no route of
  // its own (the answer was not its rounding).
  return std::any_of(walk.Ends().begin(), walk.Ends().end(), [&](double end) {
    return std::fabs(end * scale - answer) <= 0.5 + kTie && !Same(end, exact);
  });
}

}  // namespace rt
