/*
 * Checks the table of solving rows, one row for each pair of given lengths, with each row holding
 * four steps that compute the remaining lengths in turn. Each step has a quantity, a formula and
 * the relation it solves. The tests check each formula's text, that each step's named relation
 * ties exactly the lengths the step uses and holds on known triangles, and that evaluating a row
 * exactly, in step order, reproduces a triangle from two of its lengths. They also check the
 * mirror map between rows and the faults each row reports for given pairs that break a triangle.
 */
#include "model/triangle_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/formula_text.h"
#include "model/triangle_fault.h"
#include "solution/exact_formula.h"

namespace rt {
namespace {

// The formula lines of every row, as a student reads them: written by hand,
// so that a step whose expression changes shows here.
TEST(TriangleRowsTest, EveryStepReadsAsTheSchoolFormula) {
  // Row k lists its four steps in the order they run, and the first step reads only the row's two
  // given lengths. Later steps may read lengths computed earlier, as in row 2, where c = a²/a1
  // needs the a1 just found.
  const std::array<std::array<std::string_view, 4>, kGivenPairCount> expected = {{
      {"c = √(a² + b²)", "hc = a·b/c", "a1 = a²/c", "b1 = b²/c"},
      {"b = √(c² − a²)", "hc = a·b/c", "a1 = a²/c", "b1 = b²/c"},
      {"a1 = √(a² − hc²)", "c = a²/a1", "b1 = c − a1", "b = √(c² − a²)"},
      {"hc = √(a² − a1²)", "b1 = hc²/a1", "c = a1 + b1", "b = √(c² − a²)"},
      {"a1 = (−b1 + √(b1² + 4·a²))/2", "c = a1 + b1", "b = √(c·b1)", "hc = √(a1·b1)"},
      {"a = √(c² − b²)", "hc = a·b/c", "a1 = a²/c", "b1 = b²/c"},
      {"b1 = √(b² − hc²)", "a1 = hc²/b1", "c = a1 + b1", "a = √(c·a1)"},
      {"b1 = (−a1 + √(a1² + 4·b²))/2", "c = a1 + b1", "a = √(c·a1)", "hc = √(a1·b1)"},
      {"hc = √(b² − b1²)", "a1 = hc²/b1", "c = a1 + b1", "a = √(c·a1)"},
      {"b1 = (c + √(c² − 4·hc²))/2", "a1 = hc²/b1", "a = √(c·a1)", "b = √(c·b1)"},
      {"b1 = c − a1", "a = √(c·a1)", "b = √(c·b1)", "hc = √(a1·b1)"},
      {"a1 = c − b1", "a = √(c·a1)", "b = √(c·b1)", "hc = √(a1·b1)"},
      {"b1 = hc²/a1", "c = a1 + b1", "a = √(c·a1)", "b = √(c·b1)"},
      {"a1 = hc²/b1", "c = a1 + b1", "a = √(c·a1)", "b = √(c·b1)"},
      {"hc = √(a1·b1)", "c = a1 + b1", "a = √(c·a1)", "b = √(c·b1)"},
  }};
  for (int k = 0; k < kGivenPairCount; ++k) {
    for (std::size_t n = 0; n < 4; ++n) {
      // The at() call throws if a row has fewer than four steps, so a short row fails here instead
      // of reading past its end.
      const RowStep& step = RowOf(k).steps.at(n);
      EXPECT_EQ(FormulaText(step.quantity, step.formula), expected.at(static_cast<std::size_t>(k)).at(n))
          << kGivenPairs.at(static_cast<std::size_t>(k)).listText << " step " << n;
    }
  }
}

// Every step names the relation it solves: the relation ties the length
// the step computes to the lengths its formula reads, and to no other, and
// it holds on a known triangle. The relations are written out here again,
// from the school books, so that a step that names a wrong one shows.
TEST(TriangleRowsTest, EveryStepNamesTheRelationItSolves) {
  using Q = Quantity;
  using Lengths = std::array<double, kQuantityCount>;
  // The excess function indexes lengths in the order a, b, c, hc, a1, b1, which is the order of
  // the triangle arrays below; for example, l[3] is hc.
  struct Written {
    std::vector<Q> lengths;
    double (*excess)(const Lengths&);  // left side minus right side
  };
  // If a step names a relation missing from this map, relations.at throws, so every relation used
  // in the rows must be written here.
  const std::map<Relation, Written> relations = {
      {Relation::Pythagoras,
       {{Q::A, Q::B, Q::C}, [](const Lengths& l) { return l[2] * l[2] - l[0] * l[0] - l[1] * l[1]; }}},
      {Relation::PythagorasOnLegA,
       {{Q::A, Q::Hc, Q::A1}, [](const Lengths& l) { return l[0] * l[0] - l[3] * l[3] - l[4] * l[4]; }}},
      {Relation::PythagorasOnLegB,
       {{Q::B, Q::Hc, Q::B1}, [](const Lengths& l) { return l[1] * l[1] - l[3] * l[3] - l[5] * l[5]; }}},
      {Relation::Area,
       {{Q::A, Q::B, Q::C, Q::Hc}, [](const Lengths& l) { return l[0] * l[1] - l[2] * l[3]; }}},
      {Relation::AltitudeSquare,
       {{Q::Hc, Q::A1, Q::B1}, [](const Lengths& l) { return l[3] * l[3] - l[4] * l[5]; }}},
      {Relation::LegASquare,
       {{Q::A, Q::A1, Q::C}, [](const Lengths& l) { return l[0] * l[0] - l[4] * l[2]; }}},
      {Relation::LegBSquare,
       {{Q::B, Q::B1, Q::C}, [](const Lengths& l) { return l[1] * l[1] - l[5] * l[2]; }}},
      {Relation::HypotenuseSum, {{Q::C, Q::A1, Q::B1}, [](const Lengths& l) { return l[2] - l[4] - l[5]; }}},
      {Relation::QuadraticForA1,
       {{Q::A, Q::A1, Q::B1}, [](const Lengths& l) { return l[0] * l[0] - l[4] * (l[4] + l[5]); }}},
      {Relation::QuadraticForB1,
       {{Q::B, Q::A1, Q::B1}, [](const Lengths& l) { return l[1] * l[1] - l[5] * (l[4] + l[5]); }}},
      {Relation::QuadraticForB1FromC,
       {{Q::Hc, Q::C, Q::B1}, [](const Lengths& l) { return l[3] * l[3] - (l[2] - l[5]) * l[5]; }}},
  };
  // The second triangle's lengths follow from a = 20, b = 15, c = 25: hc = 20·15/25 = 12, a1 =
  // 400/25 = 16 and b1 = 225/25 = 9. Because b < a here, a relation that swaps the legs' roles is
  // left with an excess, for example a² − b1·c = 400 − 225 = 175.
  const Lengths triangles[] = {{3, 4, 5, 2.4, 1.8, 3.2}, {20, 15, 25, 12, 16, 9}};
  for (int k = 0; k < kGivenPairCount; ++k) {
    for (const RowStep& step : RowOf(k).steps) {
      const std::string where = std::string(kGivenPairs.at(static_cast<std::size_t>(k)).listText) + " " +
                                std::string(SymbolOf(step.quantity));
      const Written& relation = relations.at(step.relation);
      // The lengths a step touches are its formula's operands plus the length it computes, sorted
      // and deduplicated so that they compare as a set. For "hc = a·b/c" this gives {a, b, c, hc},
      // which is what Area names.
      std::vector<Q> used = OperandsOf(step.formula);
      used.push_back(step.quantity);
      std::sort(used.begin(), used.end());
      used.erase(std::unique(used.begin(), used.end()), used.end());
      std::vector<Q> named = relation.lengths;
      std::sort(named.begin(), named.end());
      EXPECT_EQ(used, named) << where;
      // The doubles 2.4, 1.8 and 3.2 are not exact in binary, so the relation can only come near
      // zero.
      for (const Lengths& triangle : triangles) EXPECT_NEAR(relation.excess(triangle), 0, 1e-9) << where;
    }
  }
}

// Every row, evaluated exactly from two lengths of a known triangle, gives
// the other four exactly.
TEST(TriangleRowsTest, EveryRowGivesTheTriangleExactly) {
  // The lengths are strings so that CutDecimal::Parse reads them exactly. In the 5, 12, 13
  // triangle, hc = 60/13, a1 = 25/13 and b1 = 144/13 do not terminate, so they are written to
  // about forty digits.
  struct Triangle {
    std::array<std::string_view, kQuantityCount> lengths;  // a, b, c, hc, a1, b1
  };
  const Triangle triangles[] = {
      {{"3", "4", "5", "2.4", "1.8", "3.2"}},
      {{"20", "15", "25", "12", "16", "9"}},  // b < a: c,hc alone must not find it
      {{"5", "12", "13", "4.6153846153846153846153846153846153846153",
        "1.923076923076923076923076923076923076923", "11.07692307692307692307692307692307692307"}},
  };
  for (const Triangle& triangle : triangles) {
    for (int k = 0; k < kGivenPairCount; ++k) {
      const GivenPair& pair = kGivenPairs.at(static_cast<std::size_t>(k));
      // Only the row's two given lengths are set at the start. A step that reads a length no
      // earlier step has set makes value() throw, so the step order is tested along with the
      // formulas.
      std::array<std::optional<CutDecimal>, kQuantityCount> values{};
      for (const Quantity q : {pair.first, pair.second}) {
        values.at(static_cast<std::size_t>(q)) =
            CutDecimal::Parse(triangle.lengths.at(static_cast<std::size_t>(q)));
      }
      for (const RowStep& step : RowOf(k).steps) {
        const FormulaValue value = EvaluateExactly(
            step.formula, [&values](Quantity q) { return values.at(static_cast<std::size_t>(q)).value(); });
        ASSERT_TRUE(value) << pair.listText;
        values.at(static_cast<std::size_t>(step.quantity)) = value;
      }
      // c,hc takes the larger projection as b1: with b < a it finds the mirror.
      const bool mirrored = k == 9 && triangle.lengths[0] == "20";
      for (int q = 0; q < kQuantityCount; ++q) {
        // The mirror swaps a with b and a1 with b1 (indices 0↔1 and 4↔5) and leaves c and hc in
        // place.
        const int shown = mirrored ? std::array{1, 0, 2, 3, 5, 4}.at(static_cast<std::size_t>(q)) : q;
        const auto expected = CutDecimal::Parse(triangle.lengths.at(static_cast<std::size_t>(shown)));
        const CutDecimal got = values.at(static_cast<std::size_t>(q)).value();
        // Steps with roots are cut, and the third triangle's strings are cut at about forty
        // digits, so both sides are compared at thirty significant digits.
        EXPECT_EQ(got.RoundedToSignificant(30), expected->RoundedToSignificant(30))
            << pair.listText << " " << SymbolOf(static_cast<Quantity>(q)) << " = " << got.PlainDigits();
      }
    }
  }
  // Each row maps to the lower-numbered row of its mirror pair. For example, row 6 (given b and
  // hc) maps to row 2 (given a and hc), and row 14 (given a1 and b1) maps to itself.
  const std::array<int, kGivenPairCount> mirrors = {0, 1, 2, 3, 4, 1, 2, 4, 3, 9, 10, 10, 12, 12, 14};
  for (int k = 0; k < kGivenPairCount; ++k)
    EXPECT_EQ(MirrorRowOf(k), mirrors.at(static_cast<std::size_t>(k))) << k;
}

// The condition for a triangle, at and beyond each row's boundary.
TEST(TriangleRowsTest, ConditionsNameTheBrokenRelation) {
  struct Case {
    int row;
    double first, second;
    TriangleFault fault;     // FindTriangleFault
    TriangleFault boundary;  // FaultAtBoundary
  };
  using F = TriangleFault;
  // Pairs sit at each row's limit and past it. For example, row 9 with c = 10 fails once hc
  // exceeds c/2 = 5, and hc = 5 is the isosceles triangle. The out-of-range rows −1 and 15 give
  // None from both functions.
  const Case cases[] = {
      {0, 5, 500, F::None, F::None},
      {1, 5, 3, F::LegNotShorterThanHypotenuse, F::LegNotShorterThanHypotenuse},
      {1, 3, 3, F::None, F::LegNotShorterThanHypotenuse},  // a segment
      {1, 3, 5, F::None, F::LegNotShorterThanHypotenuse},
      {2, 3, 3, F::AltitudeNotShorterThanLeg, F::None},  // divides by a1 = 0
      {2, 3, 2.9, F::None, F::None},
      {3, 3, 3.5, F::ProjectionLongerThanLeg, F::ProjectionLongerThanLeg},
      {3, 3, 3, F::None, F::ProjectionLongerThanLeg},
      {5, 5, 3, F::LegNotShorterThanHypotenuse, F::LegNotShorterThanHypotenuse},
      {6, 3, 3, F::AltitudeNotShorterThanLeg, F::None},
      {8, 3, 3.1, F::ProjectionLongerThanLeg, F::ProjectionLongerThanLeg},
      {9, 10, 5.1, F::AltitudeAboveHalfHypotenuse, F::None},
      {9, 10, 5, F::None, F::None},  // isosceles
      {10, 5, 6, F::ProjectionLongerThanHypotenuse, F::ProjectionLongerThanHypotenuse},
      {11, 5, 5.5, F::ProjectionLongerThanHypotenuse, F::ProjectionLongerThanHypotenuse},
      {11, 5, 5, F::None, F::ProjectionLongerThanHypotenuse},
      {12, 1, 1000, F::None, F::None},
      {14, 1, 1000, F::None, F::None},
      {-1, 1, 2, F::None, F::None},
      {15, 1, 2, F::None, F::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindTriangleFault(c.row, c.first, c.second), c.fault)
        << c.row << " " << c.first << " " << c.second;
    EXPECT_EQ(FaultAtBoundary(c.row), c.boundary) << c.row;
  }
}

}  // namespace
}  // namespace rt
