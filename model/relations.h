#pragma once

#include <array>

#include "model/formula.h"
#include "model/quantity.h"
#include "model/triangle_rows.h"

namespace rt {

// A relation of the right triangle solved for one of its lengths.
struct SolvedRelation {
  Relation relation;
  Quantity quantity;
  Formula formula;
};

namespace relation_forms {
using namespace formula_operators;
using namespace formula_lengths;
using R = Relation;
using Q = Quantity;

// Each relation of the right triangle, solved for each of its lengths: the
// routes a student may take from two lengths to the others.
inline constexpr std::array kSolvedRelations = {
    SolvedRelation{R::Pythagoras, Q::C, Sqrt(a* a + b * b)},
    SolvedRelation{R::Pythagoras, Q::A, Sqrt(c* c - b * b)},
    SolvedRelation{R::Pythagoras, Q::B, Sqrt(c* c - a * a)},
    SolvedRelation{R::PythagorasOnLegA, Q::A, Sqrt(hc* hc + a1 * a1)},
    SolvedRelation{R::PythagorasOnLegA, Q::Hc, Sqrt(a* a - a1 * a1)},
    SolvedRelation{R::PythagorasOnLegA, Q::A1, Sqrt(a* a - hc * hc)},
    SolvedRelation{R::PythagorasOnLegB, Q::B, Sqrt(hc* hc + b1 * b1)},
    SolvedRelation{R::PythagorasOnLegB, Q::Hc, Sqrt(b* b - b1 * b1)},
    SolvedRelation{R::PythagorasOnLegB, Q::B1, Sqrt(b* b - hc * hc)},
    SolvedRelation{R::Area, Q::Hc, a* b / c},
    SolvedRelation{R::Area, Q::C, a* b / hc},
    SolvedRelation{R::Area, Q::A, c* hc / b},
    SolvedRelation{R::Area, Q::B, c* hc / a},
    SolvedRelation{R::AltitudeSquare, Q::Hc, Sqrt(a1* b1)},
    SolvedRelation{R::AltitudeSquare, Q::A1, hc* hc / b1},
    SolvedRelation{R::AltitudeSquare, Q::B1, hc* hc / a1},
    SolvedRelation{R::LegASquare, Q::A, Sqrt(a1* c)},
    SolvedRelation{R::LegASquare, Q::A1, a* a / c},
    SolvedRelation{R::LegASquare, Q::C, a* a / a1},
    SolvedRelation{R::LegBSquare, Q::B, Sqrt(b1* c)},
    SolvedRelation{R::LegBSquare, Q::B1, b* b / c},
    SolvedRelation{R::LegBSquare, Q::C, b* b / b1},
    SolvedRelation{R::HypotenuseSum, Q::C, a1 + b1},
    SolvedRelation{R::HypotenuseSum, Q::A1, c - b1},
    SolvedRelation{R::HypotenuseSum, Q::B1, c - a1},
};
}  // namespace relation_forms

using relation_forms::kSolvedRelations;

}  // namespace rt
