#pragma once

#include <optional>
#include <string>

#include "model/formula.h"

#include "model/quantity.h"

namespace rt {

// What a homework task may give of a right triangle, besides two of its six
// lengths: the area, the perimeter, an acute angle or its sine, cosine or
// tangent, the ratio, sum or difference of two lengths, the median to the
// hypotenuse and the radii of the inscribed and circumscribed circles.
enum class FactKind {
  Length,        // `first`
  Area,          // S
  Perimeter,     // P
  Angle,         // in degrees; α lies opposite a, β opposite b
  Sine,          //
  Cosine,        //
  Tangent,       //
  Ratio,         // first : second
  Sum,           // first + second
  Difference,    // first − second
  Median,        // mc, to the hypotenuse
  Inradius,      // r
  Circumradius,  // R
};

struct Fact {
  FactKind kind = FactKind::Length;
  Quantity first = Quantity::A;
  Quantity second = Quantity::A;
  bool beta = false;  // an angle fact of β rather than α

  friend bool operator==(const Fact&, const Fact&) = default;
};

// How a fact grows with the triangle: 1 for a length, 2 for the area, 0 for
// what only the shape fixes (an angle, a ratio).
inline int DegreeOf(const Fact& fact) {
  switch (fact.kind) {
    case FactKind::Area: return 2;
    case FactKind::Angle:
    case FactKind::Sine:
    case FactKind::Cosine:
    case FactKind::Tangent:
    case FactKind::Ratio: return 0;
    default: return 1;
  }
}

// The fact's name as a student reads it: "a", "S", "α", "sin α", "a : b",
// "c − a", "a₁".
std::string FactName(const Fact& fact);

// The fact by its definition, a formula of the six lengths: S = a·b/2,
// P = a + b + c, sin α = a/c, cos α = b/c, tg α = a/b, mc = R = c/2,
// r = (a + b − c)/2, and a ratio, sum or difference of its two lengths.
// None for an angle in degrees, which no formula of lengths gives.
std::optional<Formula> DefinitionOf(const Fact& fact);

}  // namespace rt
