#include "model/relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "messages/failure_messages.h"
#include "model/facts.h"
#include "model/formula_text.h"
#include "model/relation_texts.h"
#include "solution/exact_formula.h"

namespace rt {
namespace {

using Q = Quantity;

// Two triangles worked out by hand: 3-4-5 (hc = 12/5, a1 = 9/5, b1 = 16/5)
// and 20-15-25 with its longer leg a.
const std::vector<std::array<std::string_view, kQuantityCount>> kTriangles = {
    {"3", "4", "5", "2.4", "1.8", "3.2"},
    {"20", "15", "25", "12", "16", "9"},
};

CutDecimal ValueOf(const Formula& formula, const std::array<std::string_view, kQuantityCount>& triangle) {
  return EvaluateExactly(
             formula,
             [&](Quantity q) { return CutDecimal::Parse(triangle.at(static_cast<std::size_t>(q))).value(); })
      .value();
}

std::vector<Quantity> Sorted(std::vector<Quantity> lengths) {
  std::sort(lengths.begin(), lengths.end());
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
  return lengths;
}

std::vector<Quantity> LengthsOf(const Formula& left, const Formula& right) {
  std::vector<Quantity> lengths = OperandsOf(left);
  for (const Quantity q : OperandsOf(right)) lengths.push_back(q);
  return Sorted(lengths);
}

// The equations read as the school books write them, each relation once.
TEST(RelationsTest, EquationsReadAsTheBooksWriteThem) {
  const std::map<Relation, std::string> written = {
      {Relation::Pythagoras, "c² = a² + b²"},
      {Relation::PythagorasOnLegA, "a² = hc² + a1²"},
      {Relation::PythagorasOnLegB, "b² = hc² + b1²"},
      {Relation::Area, "c·hc = a·b"},
      {Relation::AltitudeSquare, "hc² = a1·b1"},
      {Relation::LegASquare, "a² = a1·c"},
      {Relation::LegBSquare, "b² = b1·c"},
      {Relation::HypotenuseSum, "c = a1 + b1"},
      {Relation::QuadraticForA1, "a² = a1·c"},
      {Relation::QuadraticForB1, "b² = b1·c"},
      {Relation::QuadraticForB1FromC, "hc² = a1·b1"},
  };
  for (const auto& [relation, text] : written) EXPECT_EQ(RelationFormula(relation), text);
  std::vector<Relation> listed;
  listed.reserve(kRelationEquations.size());
  for (const RelationEquation& equation : kRelationEquations) listed.push_back(equation.relation);
  EXPECT_EQ(listed.size(), 8U);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(std::unique(listed.begin(), listed.end()), listed.end());
}

// Every equation holds exactly on the known triangles.
TEST(RelationsTest, EveryEquationHoldsOnKnownTriangles) {
  using namespace formula_operators;
  for (const RelationEquation& equation : kRelationEquations) {
    for (const auto& triangle : kTriangles) {
      EXPECT_TRUE(ValueOf(equation.left - equation.right, triangle).IsZero())
          << RelationFormula(equation.relation);
    }
  }
  // ... and fails on a triangle that is not right: 3, 4, 6.
  const std::array<std::string_view, kQuantityCount> not_right = {"3", "4", "6", "2.4", "1.8", "3.2"};
  EXPECT_FALSE(
      ValueOf(EquationOf(Relation::Pythagoras).left - EquationOf(Relation::Pythagoras).right, not_right)
          .IsZero());
}

// Every solved form is its relation solved for the length it names: it
// reads the relation's other lengths and gives the length exactly.
TEST(RelationsTest, EverySolvedFormSolvesItsEquation) {
  for (const SolvedRelation& form : kSolvedRelations) {
    const RelationEquation& equation = EquationOf(form.relation);
    const std::string where = FormulaText(form.quantity, form.formula);
    std::vector<Quantity> used = OperandsOf(form.formula);
    used.push_back(form.quantity);
    EXPECT_EQ(Sorted(used), LengthsOf(equation.left, equation.right)) << where;
    for (const auto& triangle : kTriangles) {
      EXPECT_EQ(ValueOf(form.formula, triangle), ValueOf(LengthOf(form.quantity), triangle)) << where;
    }
  }
  // Each relation solved for each of its lengths.
  for (const RelationEquation& equation : kRelationEquations) {
    for (const Quantity q : LengthsOf(equation.left, equation.right)) {
      EXPECT_NE(SolvedFor(equation.relation, q), nullptr)
          << RelationFormula(equation.relation) << " " << SymbolOf(q);
    }
  }
  EXPECT_EQ(SolvedFor(Relation::Pythagoras, Q::Hc), nullptr);
}

// A quadratic is its first relation with a length replaced: it reads the
// lengths of the row's step, and holds on the known triangles.
TEST(RelationsTest, QuadraticsComeFromTwoRelations) {
  using namespace formula_operators;
  const std::map<Relation, std::string> written = {
      {Relation::QuadraticForA1, "a² = a1·(a1 + b1)"},
      {Relation::QuadraticForB1, "b² = b1·(a1 + b1)"},
      {Relation::QuadraticForB1FromC, "hc² = (c − b1)·b1"},
  };
  for (const QuadraticOrigin& origin : kQuadraticOrigins) {
    const RelationEquation& first = EquationOf(origin.first);
    const SolvedRelation* replacing = SolvedFor(origin.second, origin.replaced);
    ASSERT_NE(replacing, nullptr);
    const Formula right = Substituted(first.right, origin.replaced, replacing->formula);
    EXPECT_EQ(EquationText(first.left, right), written.at(origin.quadratic));
    for (const auto& triangle : kTriangles) EXPECT_TRUE(ValueOf(first.left - right, triangle).IsZero());
  }
  for (int k = 0; k < kGivenPairCount; ++k) {
    const RowStep& step = RowOf(k).steps[0];
    const QuadraticOrigin* const origin =
        std::find_if(kQuadraticOrigins.begin(), kQuadraticOrigins.end(),
                     [&](const QuadraticOrigin& o) { return o.quadratic == step.relation; });
    EXPECT_EQ(origin != kQuadraticOrigins.end(), RowOf(k).quadratic.has_value()) << k;
    if (origin == kQuadraticOrigins.end()) continue;
    const RelationEquation& first = EquationOf(origin->first);
    const Formula right =
        Substituted(first.right, origin->replaced, SolvedFor(origin->second, origin->replaced)->formula);
    std::vector<Quantity> used = OperandsOf(step.formula);
    used.push_back(step.quantity);
    EXPECT_EQ(Sorted(used), LengthsOf(first.left, right)) << k;
  }
}

// The window's failure texts write their relations out, so that the
// window's module does without the formula printer; they must quote the
// table as it prints them.
TEST(RelationsTest, TheWindowsFailureTextsQuoteTheTable) {
  const std::string sum = RelationFormula(Relation::HypotenuseSum);
  const std::string altitude = RelationFormula(Relation::AltitudeSquare);
  for (const int row : {10, 11}) {
    const std::string text =
        DescribeFailure(row, RuntimeError::InvalidOperation, TriangleFault::ProjectionLongerThanHypotenuse)
            .explanation;
    EXPECT_NE(text.find("(" + sum + ")"), std::string::npos) << text;
  }
  const std::string half =
      DescribeFailure(9, RuntimeError::InvalidOperation, TriangleFault::AltitudeAboveHalfHypotenuse)
          .explanation;
  EXPECT_NE(half.find("(от " + altitude + " и " + sum + " следва"), std::string::npos) << half;
}

// The mistakes' other root of a row's quadratic turns the sign before its
// root, and nothing else.
TEST(RelationsTest, TheOtherRootTurnsTheSignBeforeTheRoot) {
  using namespace formula_operators;
  using namespace formula_lengths;
  const std::pair<int, std::string> rows[] = {
      {4, "a1 = (−b1 − √(b1² + 4·a²))/2"},
      {7, "b1 = (−a1 − √(a1² + 4·b²))/2"},
      {9, "b1 = (c − √(c² − 4·hc²))/2"},
  };
  for (const auto& [row, text] : rows) {
    const RowStep& step = RowOf(row).steps[0];
    EXPECT_EQ(FormulaText(step.quantity, OtherRootOf(step.formula)), text) << row;
  }
  EXPECT_EQ(ExpressionText(OtherRootOf(a1 + b1)), "a1 + b1");
  EXPECT_EQ(ExpressionText(OtherRootOf(Sqrt(a) * b + c)), "√a·b + c");
  EXPECT_EQ(ExpressionText(OtherRootOf(c + Sqrt(a))), "c − √a");
}

// Every fact but an angle in degrees is its definition, a formula of the
// lengths, as the school books define it.
TEST(RelationsTest, FactsAreTheirDefinitions) {
  using K = FactKind;
  const std::pair<Fact, std::string> definitions[] = {
      {{K::Length, Q::A1}, "a1"},
      {{K::Area}, "a·b/2"},
      {{K::Perimeter}, "a + b + c"},
      {{K::Sine}, "a/c"},
      {{K::Sine, Q::A, Q::A, true}, "b/c"},
      {{K::Cosine}, "b/c"},
      {{K::Cosine, Q::A, Q::A, true}, "a/c"},
      {{K::Tangent}, "a/b"},
      {{K::Tangent, Q::A, Q::A, true}, "b/a"},
      {{K::Ratio, Q::Hc, Q::B1}, "hc/b1"},
      {{K::Sum, Q::C, Q::A}, "c + a"},
      {{K::Difference, Q::C, Q::A}, "c − a"},
      {{K::Median}, "c/2"},
      {{K::Circumradius}, "c/2"},
      {{K::Inradius}, "(a + b − c)/2"},
  };
  for (const auto& [fact, text] : definitions) {
    const std::optional<Formula> definition = DefinitionOf(fact);
    ASSERT_TRUE(definition.has_value()) << text;
    EXPECT_EQ(ExpressionText(*definition), text);
  }
  EXPECT_FALSE(DefinitionOf(Fact{K::Angle}).has_value());
  EXPECT_FALSE(DefinitionOf(Fact{K::Angle, Q::A, Q::A, true}).has_value());
}

TEST(RelationsTest, SubstitutionReplacesEveryOccurrence) {
  using namespace formula_operators;
  using namespace formula_lengths;
  EXPECT_EQ(ExpressionText(Substituted(c * c - c, Q::C, a1 + b1)), "(a1 + b1)·(a1 + b1) − (a1 + b1)");
  EXPECT_EQ(ExpressionText(Substituted(a * b, Q::C, a1 + b1)), "a·b");
}

TEST(RelationsTest, NumberPatternsMarkTheNumberedLengths) {
  using namespace formula_operators;
  using namespace formula_lengths;
  struct Case {
    Formula formula;
    std::vector<Quantity> numbered;
    std::string text;
    std::vector<Quantity> lengths;
  };
  const Case cases[] = {
      {a * a + b * b, {Q::A, Q::B, Q::C, Q::Hc, Q::A1, Q::B1}, "#² + #²", {Q::A, Q::B}},
      {c * hc - a * b, {Q::A, Q::B, Q::C, Q::Hc, Q::A1, Q::B1}, "#·# − #·#", {Q::C, Q::Hc, Q::A, Q::B}},
      {a1 * a1 + b1 * a1 - a, {Q::B1, Q::A}, "a1² + #·a1 − #", {Q::B1, Q::A}},
      {b1 * b1 - c * b1 + hc, {Q::C, Q::Hc}, "b1² − #·b1 + #", {Q::C, Q::Hc}},
      {c * c - 4 * hc * hc, {Q::C, Q::Hc}, "#² − 4·#²", {Q::C, Q::Hc}},
  };
  for (const Case& test : cases) {
    const NumberPattern pattern =
        test.numbered.size() == kQuantityCount
            ? NumberPatternOf(test.formula)
            : NumberPatternOf(test.formula, {test.numbered.at(0), test.numbered.at(1)});
    EXPECT_EQ(pattern.text, test.text);
    EXPECT_EQ(pattern.lengths, test.lengths) << test.text;
  }
  const NumberPattern one = NumberPatternOf(hc * hc / b1, {Q::B1});
  EXPECT_EQ(one.text, "hc²/#");
  EXPECT_EQ(one.lengths, std::vector<Quantity>{Q::B1});
}

}  // namespace
}  // namespace rt
