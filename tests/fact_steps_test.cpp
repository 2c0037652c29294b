// The worked solution of tasks given by two facts, as a Bulgarian page
// shows it: the school's short way, in the regional decimal sign.

#include "solution/fact_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "practice/fact_reading.h"
#include "tests/regional_presets.h"

namespace rt {
namespace {

std::string StepsOf(const std::string& first, const std::string& second) {
  const RegionalSettings settings = test::BulgarianSettings();
  const FactReading one = ReadFact(first, settings);
  const FactReading two = ReadFact(second, settings);
  EXPECT_TRUE(one.ok && two.ok) << one.problem << two.problem;
  const FactSolution solution =
      SolveFacts(one.given.fact, ValueOfFact(one.given), two.given.fact, ValueOfFact(two.given));
  EXPECT_EQ(solution.triangles.size(), 1U) << solution.why;
  if (solution.triangles.empty()) return {};
  const auto typed = [](const std::string& text) { return text.substr(text.find('=') + 1); };
  const StatedFact a{one.given.fact, ValueOfFact(one.given), typed(first)};
  const StatedFact b{two.given.fact, ValueOfFact(two.given), typed(second)};
  return PlainFactSteps(FactStepsOf(a, b, solution.triangles[0], settings));
}

// "A leg of 21 cm, the hypotenuse 7 cm longer than the other leg": c − a = 7
// and c + a = 21²/7 = 63, so c = 35 and a = 28.
TEST(FactSteps, ADifferenceAndALegByTheDifferenceOfSquares) {
  EXPECT_EQ(StepsOf("b=21", "c-a=7"),
            "Решение\n"
            "Дадено: b = 21; c − a = 7\n"
            "1. От даденото към дължините:\n"
            "   d = c − a = 7\n"
            "   e = c + a = b²/d = 63\n"
            "   c = (e + d)/2 = 35\n"
            "   a = (e − d)/2 = 28\n"
            "2. Останалите дължини:\n"
            "hc: от лицето: c·hc = a·b\n"
            "   hc = a·b/c = 16,8\n"
            "a1: Евклидова теорема за катета: a² = a1·c\n"
            "   a1 = a²/c = 22,4\n"
            "b1: Евклидова теорема за катета: b² = b1·c\n"
            "   b1 = b²/c = 12,6\n"
            "Проверка:\n"
            "   a² + b² = c² = 1225\n"
            "   c − a = 7; дадено: 7\n");
}

// 30° and c = 10: a = 5, b = 5√3; the forms with their decimals.
TEST(FactSteps, AnAngleWritesItsSineAndTheSurdsWithTheirDecimals) {
  const std::string steps = StepsOf("alpha=30", "c=10");
  EXPECT_NE(steps.find("   sin α = sin 30° = 0,5\n   a = c·sin α = 5\n"), std::string::npos) << steps;
  EXPECT_NE(steps.find("   b = √(c² − a²) = 5√3 ≈ 8,6602540\n"), std::string::npos) << steps;
  EXPECT_NE(steps.find("   tg α = a/b = √3/3 ≈ 0,5773503, т.е. α = 30°\n"), std::string::npos) << steps;
  // 40° has no exact sine: only "≈".
  const std::string forty = StepsOf("alpha=40", "c=10");
  EXPECT_NE(forty.find("   sin α = sin 40° ≈ 0,6427876\n   a = c·sin α ≈ 6,4278761\n"), std::string::npos)
      << forty;
}

// The area with the perimeter has no short way: the two equations in the
// legs, and their solution.
TEST(FactSteps, WithoutAShortWayTheEquationsInTheLegs) {
  const std::string steps = StepsOf("S=24", "P=24");
  EXPECT_NE(steps.find("   a·b/2 = 24\n   a + b + √(a² + b²) = 24\n   Решението им:\n   a = 6\n   b = 8\n"),
            std::string::npos)
      << steps;
  EXPECT_NE(steps.find("   S = a·b/2 = 24; дадено: 24\n   P = a + b + c = 24; дадено: 24\n"),
            std::string::npos)
      << steps;
  // Two lengths given: no step before the relations; c and hc by the quadratic.
  const std::string lengths = StepsOf("c=10", "hc=4,8");
  EXPECT_NE(lengths.find("Дадено: c = 10; hc = 4,8\n1. Останалите дължини:\n"), std::string::npos) << lengths;
  EXPECT_NE(lengths.find("   a1 = (c − √(c² − 4hc²))/2 = 3,6\n"), std::string::npos) << lengths;
}

}  // namespace
}  // namespace rt
