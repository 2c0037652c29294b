// Triangles given by any two facts: published tasks with their printed
// answers, exact forms, two triangles, and every reason for none.

#include "solution/fact_triangle.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "practice/fact_reading.h"
#include "solution/exact_form.h"

namespace rt {
namespace {

FactSolution Solve(const std::string& first, const std::string& second) {
  const FactReading one = ReadFact(first, RegionalSettings::Posix());
  const FactReading two = ReadFact(second, RegionalSettings::Posix());
  EXPECT_TRUE(one.ok) << one.problem;
  EXPECT_TRUE(two.ok) << two.problem;
  return SolveFacts(one.given.fact, ValueOfFact(one.given), two.given.fact, ValueOfFact(two.given));
}

std::string Decimal(const TriangleQuantities& triangle, TriangleQuantity q) {
  return triangle.values[static_cast<std::size_t>(q)].RoundedToDecimals(7).PlainDigits(7);
}

std::string Form(const TriangleQuantities& triangle, TriangleQuantity q) {
  return SurdForm(triangle.exact[static_cast<std::size_t>(q)], RegionalSettings::Posix());
}

struct PublishedTask {
  const char* first;
  const char* second;
  std::vector<std::pair<TriangleQuantity, const char*>> answers;
};

using Q = TriangleQuantity;

// Tasks as textbooks and answer sites print them, with their answers.
TEST(FactTriangle, SolvesPublishedTasksAsTheirAnswersSay) {
  const std::vector<PublishedTask> tasks = {
      // "A leg is 30 cm, its projection 18 cm: the hypotenuse and the other leg" (50, 40).
      {"a=30", "a1=18", {{Q::C, "50"}, {Q::B, "40"}}},
      // "The legs are as 3 : 4, the hypotenuse 20" (12 and 16).
      {"a:b=3:4", "c=20", {{Q::A, "12"}, {Q::B, "16"}}},
      // "Legs as 3 : 4, hypotenuse 50: the altitude and the projections" (24; 18 and 32).
      {"a:b=3:4", "c=50", {{Q::Hc, "24"}, {Q::A1, "18"}, {Q::B1, "32"}}},
      // "A leg of 21 cm; the hypotenuse 7 cm longer than the other leg: the perimeter" (84).
      {"b=21", "c-a=7", {{Q::A, "28"}, {Q::C, "35"}, {Q::Perimeter, "84"}}},
      // "S = 24 cm², P = 24 cm: the sides" (6, 8, 10).
      {"S=24", "P=24", {{Q::A, "6"}, {Q::B, "8"}, {Q::C, "10"}}},
      // "The hypotenuse is 15 cm, the area 54 cm²: the legs" (9 and 12).
      {"c=15", "S=54", {{Q::A, "9"}, {Q::B, "12"}}},
      // "b₁ = 2,25 and a = 5: the hypotenuse from c² − 2,25c − 25 = 0" (6,25).
      {"b1=2.25", "a=5", {{Q::C, "6.25"}}},
      // "Legs 6 and 8: c, h, the projections" (10; 4,8; 3,6 and 6,4).
      {"a=6", "b=8", {{Q::C, "10"}, {Q::Hc, "4.8"}, {Q::A1, "3.6"}, {Q::B1, "6.4"}}},
      // "The median to the hypotenuse is 13, a leg 24: the other leg" (10).
      {"mc=13", "a=24", {{Q::B, "10"}, {Q::C, "26"}}},
      // "Legs as 3 : 7, the altitude 42: the legs and a projection" (6√58, 14√58; 18).
      {"a:b=3:7", "hc=42", {{Q::A, "6√58"}, {Q::B, "14√58"}, {Q::A1, "18"}}},
      // "A leg of 12 cm, the inscribed circle's radius 5 cm: the perimeter" (35, 37; 84).
      {"a=12", "r=5", {{Q::B, "35"}, {Q::C, "37"}, {Q::Perimeter, "84"}}},
      // "A leg of 12 cm; the other leg and the hypotenuse as 3 : 5" (9 and 15).
      {"b:c=3:5", "a=12", {{Q::B, "9"}, {Q::C, "15"}}},
      // "The hypotenuse to a leg as 5 : 3, the other leg 12: the perimeter" (36).
      {"c:a=5:3", "b=12", {{Q::A, "9"}, {Q::C, "15"}, {Q::Perimeter, "36"}}},
      // "Legs as 5 : 12, the hypotenuse 26: the legs" (10 and 24).
      {"a:b=5:12", "c=26", {{Q::A, "10"}, {Q::B, "24"}}},
      // "Legs as 5 : 12, the perimeter 30: the hypotenuse" (13).
      {"a:b=5:12", "P=30", {{Q::C, "13"}}},
      // "Legs 10 and 24: the inscribed circle's radius" (4).
      {"a=10", "b=24", {{Q::Inradius, "4"}, {Q::C, "26"}}},
      // "The inscribed circle's radius 4, the hypotenuse 20: the legs" (12 and 16).
      {"r=4", "c=20", {{Q::A, "12"}, {Q::B, "16"}}},
      // "A leg of 3 cm, the inscribed circle's radius 1 cm: the hypotenuse" (5).
      {"a=3", "r=1", {{Q::B, "4"}, {Q::C, "5"}}},
      // "One leg 1 cm longer than the other, the area 28 cm²: the sides" (7, 8, √113).
      {"b-a=1", "S=28", {{Q::A, "7"}, {Q::B, "8"}, {Q::C, "√113"}}},
  };
  for (const PublishedTask& task : tasks) {
    const FactSolution solution = Solve(task.first, task.second);
    ASSERT_EQ(solution.triangles.size(), 1U) << task.first << " " << task.second << ": " << solution.why;
    for (const auto& [q, answer] : task.answers) {
      EXPECT_EQ(Form(solution.triangles[0], q), answer) << task.first << " " << task.second;
    }
  }
  // "Can a right triangle have the hypotenuse 20 and the altitude 12?" (No:
  // the altitude is at most half the hypotenuse.)
  EXPECT_TRUE(Solve("hc=12", "c=20").triangles.empty());
}

TEST(FactTriangle, WritesSchoolFormsAndTheSpecialAnglesExactly) {
  const FactSolution thirty = Solve("alpha=30", "c=10");
  ASSERT_EQ(thirty.triangles.size(), 1U);
  const TriangleQuantities& t = thirty.triangles[0];
  EXPECT_EQ(Form(t, Q::A), "5");
  EXPECT_EQ(Form(t, Q::B), "5√3");
  EXPECT_EQ(Form(t, Q::Area), "25√3/2");
  EXPECT_EQ(Form(t, Q::Inradius), "(5√3 − 5)/2");
  EXPECT_EQ(Form(t, Q::Beta), "60");
  EXPECT_EQ(Form(t, Q::CosAlpha), "√3/2");
  EXPECT_EQ(Decimal(t, Q::B), "8.6602540");
  EXPECT_TRUE(t.exactAngles);
  EXPECT_FALSE(thirty.mirrorFits);
  // Legs whose squares are no fractions: the window's own exact lengths of
  // c and hc, in either order (c = 4, hc = 1: b₁ = 2 + √3, b = √6 + √2).
  for (const auto& [first, second] : {std::pair{"c=4", "hc=1"}, std::pair{"hc=1", "c=4"}}) {
    const FactSolution nested = Solve(first, second);
    ASSERT_EQ(nested.triangles.size(), 1U);
    EXPECT_EQ(Form(nested.triangles[0], Q::A), "√6 − √2") << first;
    EXPECT_EQ(Form(nested.triangles[0], Q::B), "√2 + √6") << first;
    EXPECT_EQ(Form(nested.triangles[0], Q::B1), "2 + √3") << first;
    EXPECT_EQ(Decimal(nested.triangles[0], Q::B1), "3.7320508") << first;
  }
  // Two lengths given as forms themselves, worked by hand: a = 2 + √3 with
  // b = 1 gives c = √(8 + 4√3) = √6 + √2, hc = a·b/c = (√6 + √2)/4,
  // a1 = a²/c = (3√6 + 5√2)/4, b1 = b²/c = (√6 − √2)/4. With c = 5√2 and
  // hc = 2,5 the projections are (5√2 ∓ 5)/2, while a = √(25 − 12,5√2)
  // does not denest: it has no form, and the rest keep theirs.
  const FactSolution surd_leg = Solve("a=2+√3", "b=1");
  ASSERT_EQ(surd_leg.triangles.size(), 1U);
  const std::vector<std::pair<Q, const char*>> surd_leg_forms = {
      {Q::A, "2 + √3"},         {Q::B, "1"},
      {Q::C, "√2 + √6"},        {Q::Hc, "(√2 + √6)/4"},
      {Q::A1, "(5√2 + 3√6)/4"}, {Q::B1, "(√6 − √2)/4"},
  };
  for (const auto& [q, form] : surd_leg_forms) EXPECT_EQ(Form(surd_leg.triangles[0], q), form);
  const FactSolution surd_hypotenuse = Solve("c=5√2", "hc=2.5");
  ASSERT_EQ(surd_hypotenuse.triangles.size(), 1U);
  EXPECT_EQ(Form(surd_hypotenuse.triangles[0], Q::A1), "(5√2 − 5)/2");
  EXPECT_EQ(Form(surd_hypotenuse.triangles[0], Q::B1), "(5 + 5√2)/2");
  EXPECT_EQ(Form(surd_hypotenuse.triangles[0], Q::A), "");
  EXPECT_EQ(Decimal(surd_hypotenuse.triangles[0], Q::A), "2.7059805");
  // Legs that are the two roots of t² − (a + b)·t + a·b = 0 with a + b and
  // a·b fractions, worked by hand: a + b = 10 and c = 8 give a·b = 18;
  // S = 10 and P = 16 give a + b = 37/4, c = 27/4; P = 12 and hc = 2 give
  // a + b = 48/7, a·b = 72/7; b − a = 1/2 and S = 3 give a·b = 6.
  const std::vector<std::tuple<const char*, const char*, const char*, const char*>> conjugate = {
      {"a+b=10", "c=8", "5 − √7", "5 + √7"},
      {"S=10", "P=16", "(37 − √89)/8", "(37 + √89)/8"},
      {"P=12", "hc=2", "(24 − 6√2)/7", "(24 + 6√2)/7"},
      {"b-a=0.5", "S=3", "(√97 − 1)/4", "(1 + √97)/4"},
  };
  for (const auto& [first, second, a, b] : conjugate) {
    const FactSolution roots = Solve(first, second);
    ASSERT_EQ(roots.triangles.size(), 1U) << first << " " << second;
    EXPECT_EQ(Form(roots.triangles[0], Q::A), a) << first << " " << second;
    EXPECT_EQ(Form(roots.triangles[0], Q::B), b) << first << " " << second;
  }
  // An angle with no school form: its decimals only, and the lengths it
  // gives have none either.
  const FactSolution other = Solve("beta=40", "c=10");
  ASSERT_EQ(other.triangles.size(), 1U);
  EXPECT_EQ(Decimal(other.triangles[0], Q::B), "6.4278761");  // 10·sin 40°
  EXPECT_EQ(Decimal(other.triangles[0], Q::Alpha), "50.0000000");
  EXPECT_EQ(Form(other.triangles[0], Q::B), "");
  EXPECT_FALSE(other.triangles[0].exactAngles);
  // A given form: sin α = √3/2 is the 60° angle.
  const FactSolution sine = Solve("sin(alpha)=√3/2", "b=2");
  ASSERT_EQ(sine.triangles.size(), 1U);
  EXPECT_EQ(Form(sine.triangles[0], Q::Alpha), "60");
  EXPECT_EQ(Form(sine.triangles[0], Q::A), "2√3");
}

TEST(FactTriangle, GivesTheTriangleWithTheShorterLegFirstWhereNothingTellsTheLegsApart) {
  for (const auto& [first, second] : {std::pair{"c=10", "hc=4"}, std::pair{"S=24", "P=24"},
                                      std::pair{"r=2", "R=5"}, std::pair{"a+b=17", "c=13"}}) {
    const FactSolution solution = Solve(first, second);
    ASSERT_EQ(solution.triangles.size(), 1U) << first << " " << second;
    EXPECT_TRUE(solution.mirrorFits) << first << " " << second;
    const TriangleQuantities& t = solution.triangles[0];
    EXPECT_LT(Compare(t.values[0], t.values[1]), 0) << first << " " << second;
  }
  // Near the isosceles triangle (hc a little under c/2), its root lies
  // within the grid's first step.
  const FactSolution near = Solve("c=89.89", "hc=44.94");
  ASSERT_EQ(near.triangles.size(), 1U) << near.why;
  EXPECT_EQ(Decimal(near.triangles[0], Q::A) + " " + Decimal(near.triangles[0], Q::B),
            "63.0860091 64.0341125");
  // The isosceles triangle is its own mirror.
  const FactSolution isosceles = Solve("c=10", "hc=5");
  ASSERT_EQ(isosceles.triangles.size(), 1U);
  EXPECT_FALSE(isosceles.mirrorFits);
  EXPECT_EQ(Form(isosceles.triangles[0], Q::A), "5√2");
  // c : hc = 2 holds only there: the equation touches zero without a sign change.
  const FactSolution touching = Solve("c:hc=2", "a=3");
  ASSERT_EQ(touching.triangles.size(), 1U) << touching.why;
  EXPECT_EQ(Form(touching.triangles[0], Q::B), "3");
}

// A triangle of micrometres or of thousands of kilometres is solved as one
// of centimetres: the roots that only touch zero and the facts that follow
// from each other are found at every size.
TEST(FactTriangle, SolvesTheSameTriangleAtEverySize) {
  for (const auto& [first, second, leg] :
       {std::tuple{"c=0.000002", "hc=0.000001", "√2/1000000"},
        std::tuple{"c=2000000", "hc=1000000", "1000000√2"}, std::tuple{"c:hc=2", "a=0.000003", "0.000003"}}) {
    const FactSolution isosceles = Solve(first, second);
    ASSERT_EQ(isosceles.triangles.size(), 1U) << first << " " << second << ": " << isosceles.why;
    EXPECT_EQ(Form(isosceles.triangles[0], Q::A), leg) << first << " " << second;
    EXPECT_EQ(Form(isosceles.triangles[0], Q::B), leg) << first << " " << second;
  }
  // c = 2·10⁻⁶ with hc − a₁ = (√2 − 1)·10⁻⁶: the 67,5° triangle, as at c = 2.
  const FactSolution touching = Solve("c=0.000002", "hc-a1=(√2-1)/1000000");
  ASSERT_EQ(touching.triangles.size(), 1U) << touching.why;
  EXPECT_EQ(Decimal(touching.triangles[0], Q::B), "0.0000018");
  for (const auto& [first, second] :
       {std::pair{"c=0.000001", "R=0.0000005"}, std::pair{"c=1000000", "R=500000"},
        std::pair{"c=0.0000001", "a1+b1=0.0000001"}}) {
    const FactSolution solution = Solve(first, second);
    EXPECT_TRUE(solution.triangles.empty()) << first << " " << second;
    EXPECT_NE(solution.why.find("едното следва от другото"), std::string::npos) << first << " " << second;
  }
}

TEST(FactTriangle, FindsBothTrianglesWhereTwoFit) {
  // The legs 12 and 20 give a₁ − hc = −12√34/17 and b − a₁ = 20 − 18√34/17;
  // a second triangle, close in shape, gives the same two numbers.
  const FactSolution solution = Solve("a1-hc=-12*sqrt(34)/17", "b-a1=20-18*sqrt(34)/17");
  ASSERT_EQ(solution.triangles.size(), 2U) << solution.why;
  std::vector<std::string> legs;
  for (const TriangleQuantities& t : solution.triangles)
    legs.push_back(Decimal(t, Q::A) + " " + Decimal(t, Q::B));
  EXPECT_TRUE(legs[0] == "12.0000000 20.0000000" || legs[1] == "12.0000000 20.0000000")
      << legs[0] << "; " << legs[1];
  EXPECT_NE(legs[0], legs[1]);
  // With c = 2, hc − a₁ is at most √2 − 1, at the angle 67,5° opposite b:
  // there one triangle, a = 2·cos 67,5°; a little below, two; above, none.
  const FactSolution touching = Solve("c=2", "hc-a1=√2-1");
  ASSERT_EQ(touching.triangles.size(), 1U) << touching.why;
  EXPECT_EQ(Decimal(touching.triangles[0], Q::A), "0.7653669");
  EXPECT_EQ(Decimal(touching.triangles[0], Q::Beta), "67.5000000");
  const FactSolution below = Solve("c=2", "hc-a1=√2-1.001");
  ASSERT_EQ(below.triangles.size(), 2U);
  EXPECT_EQ(Decimal(below.triangles[0], Q::A) + " " + Decimal(below.triangles[1], Q::A),
            "0.7999750 0.7304881");
  EXPECT_TRUE(Solve("c=2", "hc-a1=√2-0.999").triangles.empty());
  // hc and a₁ + b₁ with hc = c/2 is the isosceles triangle alone.
  const FactSolution one = Solve("hc=3", "a1+b1=6");
  EXPECT_EQ(one.triangles.size(), 1U);
}

TEST(FactTriangle, SaysWhyNoTriangleFits) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"alpha=95", "c=3", "Ъгълът α е остър: между 0° и 90°."},
      {"beta=0", "c=3", "Ъгълът β е остър: между 0° и 90°."},
      {"sin(beta)=1", "c=3", "sin β на остър ъгъл е между 0 и 1."},
      {"cos(alpha)=0", "c=3", "cos α на остър ъгъл е между 0 и 1."},
      {"tg(alpha)=-1", "c=3", "tg α е положително число."},
      {"a:b=0", "c=3", "a : b е положително число."},
      {"c=3", "S=-2", "S е дължина (или лице): положително число."},
      {"a=3", "a=4", "И двата факта са за a: нужни са два различни."},
      {"a+b=7", "b+a=7", "И двата факта са за a + b: нужни са два различни."},
      {"c=10", "mc=5", "c и mc не определят триъгълника: едното следва от другото, нужно е друго дадено."},
      // One difference given twice, the second time the other way round.
      {"a-b=1", "b-a=-1",
       "a − b и b − a не определят триъгълника: едното следва от другото, нужно е друго дадено."},
      {"b1-a1=-451/145", "a1-b1=451/145",
       "b₁ − a₁ и a₁ − b₁ не определят триъгълника: едното следва от другото, нужно е друго дадено."},
      // Thirds, which the givens hold to 40 digits only.
      {"c=1/3", "mc=1/6", "c и mc не определят триъгълника: едното следва от другото, нужно е друго дадено."},
      {"alpha=30", "a:c=1:2",
       "Дадените определят само формата на триъгълника, не размера му: нужна е и дължина, лице или "
       "периметър."},
      {"a-b=0", "a1:b1=1",
       "Дадените определят само формата на триъгълника, не размера му: нужна е и дължина, лице или "
       "периметър."},
      {"c=10", "S=25.0001",
       "Няма правоъгълен триъгълник, в който c и S да са такива: двете дадени не могат да са верни заедно."},
      // A size fact that no shape lets hold (hc < c always): no probe counts,
      // so the two are not found to follow from each other.
      {"c=5", "hc-c=1",
       "Няма правоъгълен триъгълник, в който c и hc − c да са такива: двете дадени не могат да са верни "
       "заедно."},
      {"c=10", "mc=6",
       "Няма правоъгълен триъгълник, в който c и mc да са такива: двете дадени не могат да са верни заедно."},
      {"alpha=30", "a:c=1:3",
       "Няма правоъгълен триъгълник, в който α и a : c да са такива: двете дадени не могат да са верни "
       "заедно."},
  };
  for (const auto& [first, second, why] : cases) {
    const FactSolution solution = Solve(first, second);
    EXPECT_TRUE(solution.triangles.empty()) << first << " " << second;
    EXPECT_EQ(solution.why, why) << first << " " << second;
  }
  // Two differences that both vanish at the isosceles shape: there they fix
  // no size, and no second triangle of enormous legs comes of it.
  const FactSolution differences = Solve("hc-b1=(√3-1)/2", "b-a=1-√3");
  ASSERT_EQ(differences.triangles.size(), 1U);
  EXPECT_EQ(Form(differences.triangles[0], Q::A), "√3");
  EXPECT_EQ(Form(differences.triangles[0], Q::B), "1");
  // The greatest area for c = 10 is 25, at the isosceles triangle.
  EXPECT_EQ(Solve("c=10", "S=25").triangles.size(), 1U);
}

TEST(FactTriangle, NamesEachFactAsAStudentReadsIt) {
  const std::vector<std::pair<const char*, const char*>> names = {
      {"a=1", "a"},
      {"hc=1", "hc"},
      {"a1=1", "a₁"},
      {"b1=1", "b₁"},
      {"S=1", "S"},
      {"P=1", "P"},
      {"alpha=1", "α"},
      {"beta=1", "β"},
      {"sin(alpha)=1", "sin α"},
      {"cos(beta)=1", "cos β"},
      {"tg(beta)=1", "tg β"},
      {"a1:b=1", "a₁ : b"},
      {"hc+b1=1", "hc + b₁"},
      {"c-a1=1", "c − a₁"},
      {"mc=1", "mc"},
      {"r=1", "r"},
      {"R=1", "R"},
  };
  for (const auto& [text, name] : names) {
    const FactReading reading = ReadFact(text, RegionalSettings::Posix());
    ASSERT_TRUE(reading.ok) << text;
    EXPECT_EQ(FactName(reading.given.fact), name) << text;
  }
}

TEST(FactTriangle, ReadsEveryNameAndSaysWhatIsWrong) {
  const std::vector<std::tuple<const char*, FactKind, Quantity, Quantity, bool>> names = {
      {"hc=2", FactKind::Length, Quantity::Hc, Quantity::A, false},
      {"h_c = 2", FactKind::Length, Quantity::Hc, Quantity::A, false},
      {"a₁=2", FactKind::Length, Quantity::A1, Quantity::A, false},
      {"b1=2", FactKind::Length, Quantity::B1, Quantity::A, false},
      {"α=30°", FactKind::Angle, Quantity::A, Quantity::A, false},
      {"beta=30", FactKind::Angle, Quantity::A, Quantity::A, true},
      {"sin(β)=0.5", FactKind::Sine, Quantity::A, Quantity::A, true},
      {"cosalpha=0.5", FactKind::Cosine, Quantity::A, Quantity::A, false},
      {"tan(alpha)=2", FactKind::Tangent, Quantity::A, Quantity::A, false},
      {"tg(beta)=2", FactKind::Tangent, Quantity::A, Quantity::A, true},
      {"a1:b1=1:4", FactKind::Ratio, Quantity::A1, Quantity::B1, false},
      {"a + b = 7", FactKind::Sum, Quantity::A, Quantity::B, false},
      {"c-a=2", FactKind::Difference, Quantity::C, Quantity::A, false},
      {"c−hc=2", FactKind::Difference, Quantity::C, Quantity::Hc, false},
      {"S=2", FactKind::Area, Quantity::A, Quantity::A, false},
      {"P=2", FactKind::Perimeter, Quantity::A, Quantity::A, false},
      {"mc=2", FactKind::Median, Quantity::A, Quantity::A, false},
      {"r=2", FactKind::Inradius, Quantity::A, Quantity::A, false},
      {"R=2", FactKind::Circumradius, Quantity::A, Quantity::A, false},
  };
  for (const auto& [text, kind, first, second, beta] : names) {
    const FactReading reading = ReadFact(text, RegionalSettings::Posix());
    ASSERT_TRUE(reading.ok) << text << ": " << reading.problem;
    EXPECT_EQ(reading.given.fact, (Fact{kind, first, second, beta})) << text;
  }
  // A ratio's value as a ratio, a fraction or a decimal.
  for (const char* text : {"a:b=3:4", "a:b=3/4", "a:b=0.75"}) {
    const FactReading reading = ReadFact(text, RegionalSettings::Posix());
    ASSERT_TRUE(reading.ok) << text;
    EXPECT_EQ(reading.given.value.value, *CutDecimal::Parse("0.75")) << text;
  }
  RegionalSettings bulgarian;
  bulgarian.decimalSeparator = ",";
  EXPECT_EQ(ReadFact("c=2,5", bulgarian).given.value.value, *CutDecimal::Parse("2.5"));
  const std::vector<std::pair<const char*, const char*>> wrong = {
      {"a 3",
       "Даденото „a 3“ не е във вида ИМЕ=СТОЙНОСТ (например a=3, S=24, alpha=30, sin(alpha)=3/5, "
       "a:b=3:4, c-a=2)."},
      {"x=3",
       "Непознато дадено „x“: дължина (a, b, c, hc, a1, b1), S, P, alpha, beta, sin/cos/tg на ъгъл, mc, "
       "r, R, отношение, сбор или разлика на две дължини (например a=3, S=24, alpha=30, sin(alpha)=3/5, "
       "a:b=3:4, c-a=2)."},
      {"a:a=1",
       "Непознато дадено „a:a“: дължина (a, b, c, hc, a1, b1), S, P, alpha, beta, sin/cos/tg на ъгъл, "
       "mc, r, R, отношение, сбор или разлика на две дължини (например a=3, S=24, alpha=30, "
       "sin(alpha)=3/5, a:b=3:4, c-a=2)."},
      {"sin(gamma)=1",
       "Непознато дадено „sin(gamma)“: дължина (a, b, c, hc, a1, b1), S, P, alpha, beta, "
       "sin/cos/tg на ъгъл, mc, r, R, отношение, сбор или разлика на две дължини (например a=3, "
       "S=24, alpha=30, sin(alpha)=3/5, a:b=3:4, c-a=2)."},
      {"c=", "Стойността на c в „c=“ не е число."},
      {"c=abc", "Стойността на c в „c=abc“ не е число."},
      {"c=30°", "Стойността на c в „c=30°“ не е число."},
  };
  for (const auto& [text, problem] : wrong) {
    const FactReading reading = ReadFact(text, RegionalSettings::Posix());
    EXPECT_FALSE(reading.ok) << text;
    EXPECT_EQ(reading.problem, problem) << text;
  }
}

}  // namespace
}  // namespace rt
