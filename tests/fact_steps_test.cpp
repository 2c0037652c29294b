// The worked solution of tasks given by two facts, as a Bulgarian page
// shows it: the school's short way, in the regional decimal sign.

#include "solution/fact_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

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
            "hc: от лицето S = a·b/2 = c·hc/2 (c·hc = a·b)\n"
            "   hc = a·b/c = 16,8\n"
            "a1: Евклидова теорема за катета (a² = a1·c)\n"
            "   a1 = a²/c = 22,4\n"
            "b1: Евклидова теорема за катета (b² = b1·c)\n"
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

// Each short way from the facts to lengths, on the 3-4-5 triangle scaled by
// two (a = 6, b = 8, c = 10, hc = 4,8, a₁ = 3,6, b₁ = 6,4, r = 2): the
// lines a school writes, each with its value worked out by hand.
TEST(FactSteps, EveryShortWayFromTheFactsToLengths) {
  const std::vector<std::tuple<const char*, const char*, std::vector<const char*>>> ways = {
      {"a=6", "S=24", {"   b = 2S/a = 8\n"}},
      {"c=10", "S=24", {"   hc = 2S/c = 4,8\n"}},
      {"hc=4,8", "S=24", {"   c = 2S/hc = 10\n"}},
      {"a:b=3:4", "c=10", {"   k = a : b = 0,75\n", "   b = c/√(k² + 1) = 8\n", "   a = k·b = 6\n"}},
      {"a:b=3:4", "a=6", {"   b = a/k = 8\n"}},
      {"a:b=3:4", "b=8", {"   a = k·b = 6\n"}},
      {"c:a=5:3", "b=8", {"   a = b/√(k² − 1) = 6\n", "   c = k·a = 10\n"}},
      {"b:c=4:5", "a=6", {"   c = a/√(1 − k²) = 10\n", "   b = k·c = 8\n"}},
      {"a+b=14",
       "c=10",
       {"   p = a·b = (s² − c²)/2 = 48\n", "   a = (s − √(s² − 4p))/2 = 6\n", "   b = s − a = 8\n"}},
      {"a+b=14", "a=6", {"   s = a + b = 14\n", "   b = s − a = 8\n"}},
      {"c-a=4", "a=6", {"   c = a + d = 10\n"}},
      {"c-a=4", "c=10", {"   a = c − d = 6\n"}},
      {"c-b=2", "a=6", {"   e = c + b = a²/d = 18\n", "   c = (e + d)/2 = 10\n", "   b = (e − d)/2 = 8\n"}},
      {"r=2", "c=10", {"   s = a + b = c + 2r = 14\n"}},
      {"r=2", "a=6", {"   d = c − b = a − 2r = 2\n", "   e = c + b = a²/d = 18\n"}},
      {"r=2", "b=8", {"   d = c − a = b − 2r = 4\n", "   e = c + a = b²/d = 16\n"}},
      {"mc=5", "a=6", {"   c = 2·mc = 10\n"}},
      {"R=5", "b=8", {"   c = 2·R = 10\n"}},
      {"a1+b1=10", "a=6", {"   c = a₁ + b₁ = 10\n"}},
      {"sin(alpha)=0,6", "b=8", {"   cos α = √(1 − sin²α) = 0,8\n", "   c = b/cos α = 10\n"}},
      {"sin(alpha)=0,6", "a1=3,6", {"   a = a1/sin α = 6\n"}},
      {"cos(alpha)=0,8", "a=6", {"   sin α = √(1 − cos²α) = 0,6\n", "   c = a/sin α = 10\n"}},
      {"tg(alpha)=0,75", "b=8", {"   a = b·tg α = 6\n"}},
      {"tg(alpha)=0,75", "a=6", {"   b = a/tg α = 8\n"}},
      {"tg(alpha)=0,75", "c=10", {"   sin α = tg α/√(1 + tg²α) = 0,6\n", "   a = c·sin α = 6\n"}},
      {"tg(alpha)=0,75", "b1=6,4", {"   cos α = 1/√(1 + tg²α) = 0,8\n", "   b = b1/cos α = 8\n"}},
      {"tg(beta)=4/3", "b1=6,4", {"   sin β = tg β/√(1 + tg²β) = 0,8\n", "   b = b1/sin β = 8\n"}},
      {"sin(beta)=0,8", "hc=4,8", {"   a = hc/sin β = 6\n"}},
      {"cos(beta)=0,6", "a1=3,6", {"   a = a1/cos β = 6\n"}},
      {"beta=60", "a=5", {"   cos β = cos 60° = 0,5\n", "   c = a/cos β = 10\n"}},
  };
  for (const auto& [first, second, lines] : ways) {
    const std::string steps = StepsOf(first, second);
    EXPECT_EQ(steps.find("две уравнения"), std::string::npos) << first << " " << second << "\n" << steps;
    for (const char* line : lines) {
      EXPECT_NE(steps.find(line), std::string::npos) << first << " " << second << ": " << line << "\n"
                                                     << steps;
    }
  }
}

}  // namespace
}  // namespace rt
