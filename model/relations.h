#pragma once

#include <array>

#include "model/formula.h"
#include "model/quantity.h"
#include "model/triangle_rows.h"

namespace rt {

// A relation of the right triangle as an equation: left = right.
struct RelationEquation {
  Relation relation;
  Formula left;
  Formula right;
};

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

// The relations of the right triangle as the school books write them.
inline constexpr std::array kRelationEquations = {
    RelationEquation{R::Pythagoras, c* c, a* a + b* b},
    RelationEquation{R::PythagorasOnLegA, a* a, hc* hc + a1* a1},
    RelationEquation{R::PythagorasOnLegB, b* b, hc* hc + b1* b1},
    RelationEquation{R::Area, c* hc, a* b},
    RelationEquation{R::AltitudeSquare, hc* hc, a1* b1},
    RelationEquation{R::LegASquare, a* a, a1* c},
    RelationEquation{R::LegBSquare, b* b, b1* c},
    RelationEquation{R::HypotenuseSum, c, a1 + b1},
};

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

using relation_forms::kRelationEquations;
using relation_forms::kSolvedRelations;

// Where no relation has a single unknown, a row solves a quadratic: one
// relation with a length replaced by another relation solved for it
// (a² = a1·c with c = a1 + b1 gives a² = a1·(a1 + b1)).
struct QuadraticOrigin {
  Relation quadratic;
  Relation first;
  Relation second;
  Quantity replaced;
};

inline constexpr std::array kQuadraticOrigins = {
    QuadraticOrigin{Relation::QuadraticForA1, Relation::LegASquare, Relation::HypotenuseSum, Quantity::C},
    QuadraticOrigin{Relation::QuadraticForB1, Relation::LegBSquare, Relation::HypotenuseSum, Quantity::C},
    QuadraticOrigin{Relation::QuadraticForB1FromC, Relation::AltitudeSquare, Relation::HypotenuseSum,
                    Quantity::A1},
};

// „Проверка“ puts the lengths into these two: together they hold only for
// a right triangle and the altitude to its hypotenuse.
inline constexpr std::array kCheckedRelations = {Relation::Pythagoras, Relation::Area};

// The equation of a relation; of a quadratic, the equation it starts from.
constexpr const RelationEquation& EquationOf(Relation relation) {
  for (const QuadraticOrigin& origin : kQuadraticOrigins) {
    if (origin.quadratic == relation) relation = origin.first;
  }
  for (const RelationEquation& equation : kRelationEquations) {
    if (equation.relation == relation) return equation;
  }
  return kRelationEquations.front();
}

// The relation solved for one of its lengths; none where the table lacks it.
constexpr const SolvedRelation* SolvedFor(Relation relation, Quantity quantity) {
  for (const SolvedRelation& form : kSolvedRelations) {
    if (form.relation == relation && form.quantity == quantity) return &form;
  }
  return nullptr;
}

// The formula with each `replaced` length replaced by `by`.
constexpr Formula Substituted(const Formula& formula, Quantity replaced, const Formula& by) {
  Formula result;
  for (const Token& token : formula) {
    if (token.kind == Token::Kind::Length && token.quantity == replaced) {
      result.Append(by);
    } else {
      result.Push(token);
    }
  }
  return result;
}

}  // namespace rt
