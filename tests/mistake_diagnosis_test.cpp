// The mistake behind a wrong answer, measured over the tasks of 100 sets:
// each mistake's value worked out here in plain double arithmetic, from the
// triangle's lengths, and typed as a student rounds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/given_pair.h"
#include "practice/answer_check.h"
#include "practice/mistakes.h"
#include "practice/practice_tasks.h"
#include "practice/practice_text.h"
#include "solution/exact_triangle.h"
#include "tests/regional_presets.h"

namespace rt {
namespace {

// Every sentence of the catalogue, as a student reads it, for the value
// its mistake gives on the 5-12-13 triangle (a > b for c² = a² − b²).
// The values are Python's decimal arithmetic on hc = 60/13, a1 = 25/13,
// b1 = 144/13; the sentences are written out by hand.
TEST(MistakeSentences, EveryMistakeSaysWhatWasUsedAndWhatHolds) {
  const auto lengths = [](const char* a, const char* b, const char* a1, const char* b1) {
    TriangleLengths six;
    const char* texts[] = {a, b, "13", "4.615384615384615384615384615384615384615", a1, b1};
    for (std::size_t q = 0; q < kQuantityCount; ++q) six[q] = *CutDecimal::Parse(texts[q]);
    return six;
  };
  const TriangleLengths small_a = lengths("5", "12", "1.923076923076923076923076923076923076923",
                                          "11.07692307692307692307692307692307692308");
  const TriangleLengths large_a = lengths("12", "5", "11.07692307692307692307692307692307692308",
                                          "1.923076923076923076923076923076923076923");
  struct Case {
    Quantity sought;
    MistakeTag tag;
    const char* typed;
    const char* sentence;
    bool largeA = false;
  };
  using Q = Quantity;
  using T = MistakeTag;
  const Case cases[] = {
      {Q::A, T::SwappedProjection, "12",
       "Изглежда сте използвали a² = b1·c. За катета a трябва проекцията му a1: a² = a1·c."},
      {Q::B, T::SwappedProjection, "5",
       "Изглежда сте използвали b² = a1·c. За катета b трябва проекцията му b1: b² = b1·c."},
      {Q::A1, T::SwappedProjection, "11.07692307692307692307692307692307692308",
       "Изглежда сте използвали a1 = b²/c. Проекцията a1 е на катета a: a1 = a²/c."},
      {Q::B1, T::SwappedProjection, "1.923076923076923076923076923076923076923",
       "Изглежда сте използвали b1 = a²/c. Проекцията b1 е на катета b: b1 = b²/c."},
      {Q::C, T::HypotenuseAsLeg, "10.90871211463571441150215448737290187281",
       "Изглежда сте използвали c² = a² − b². Хипотенузата е най-дългата страна: c² = a² + b².", true},
      {Q::C, T::HypotenuseAsLeg, "10.90871211463571441150215448737290187281",
       "Изглежда сте използвали c² = b² − a². Хипотенузата е най-дългата страна: c² = a² + b²."},
      {Q::A, T::HypotenuseAsLeg, "17.69180601295413254679003517108980047709",
       "Изглежда сте използвали a² = b² + c². Катетът е по-къс от хипотенузата: a² = c² − b²."},
      {Q::B, T::HypotenuseAsLeg, "13.92838827718411933846773892851329370619",
       "Изглежда сте използвали b² = a² + c². Катетът е по-къс от хипотенузата: b² = c² − a²."},
      {Q::Hc, T::HypotenuseAsLeg, "5.357072414301584360949130357120497579306",
       "Изглежда сте използвали hc² = a² + a1². В триъгълника с височината хипотенуза е a: hc² = a² − a1²."},
      {Q::Hc, T::HypotenuseAsLeg, "16.33089785811150696626772477331366197885",
       "Изглежда сте използвали hc² = b² + b1². В триъгълника с височината хипотенуза е b: hc² = b² − b1²."},
      {Q::A1, T::HypotenuseAsLeg, "6.804540774213127902611551988880692491189",
       "Изглежда сте използвали a1² = a² + hc². В триъгълника с височината хипотенуза е a: a1² = a² − hc²."},
      {Q::B1, T::HypotenuseAsLeg, "12.85697379432380246627791285708919419033",
       "Изглежда сте използвали b1² = b² + hc². В триъгълника с височината хипотенуза е b: b1² = b² − hc²."},
      {Q::Hc, T::AltitudeWithoutC, "60",
       "Изглежда сте използвали hc = a·b. Произведението на катетите се дели на хипотенузата: hc = a·b/c."},
      {Q::C, T::SumForRoot, "17",
       "Изглежда сте събрали a + b. Питагоровата теорема събира квадратите: c² = a² + b²."},
      {Q::A, T::SumForRoot, "6.538461538461538461538461538461538461538",
       "Изглежда сте събрали hc + a1. Питагоровата теорема събира квадратите: a² = hc² + a1²."},
      {Q::B, T::SumForRoot, "15.69230769230769230769230769230769230769",
       "Изглежда сте събрали hc + b1. Питагоровата теорема събира квадратите: b² = hc² + b1²."},
      {Q::A, T::SumForRoot, "1",
       "Изглежда сте извадили c − b. По Питагоровата теорема се изваждат квадратите: a² = c² − b²."},
      {Q::B, T::SumForRoot, "8",
       "Изглежда сте извадили c − a. По Питагоровата теорема се изваждат квадратите: b² = c² − a²."},
      {Q::Hc, T::SumForRoot, "3.076923076923076923076923076923076923077",
       "Изглежда сте извадили a − a1. По Питагоровата теорема се изваждат квадратите: hc² = a² − a1²."},
      {Q::Hc, T::SumForRoot, "0.9230769230769230769230769230769230769231",
       "Изглежда сте извадили b − b1. По Питагоровата теорема се изваждат квадратите: hc² = b² − b1²."},
      {Q::A1, T::SumForRoot, "0.3846153846153846153846153846153846153846",
       "Изглежда сте извадили a − hc. По Питагоровата теорема се изваждат квадратите: a1² = a² − hc²."},
      {Q::B1, T::SumForRoot, "7.384615384615384615384615384615384615385",
       "Изглежда сте извадили b − hc. По Питагоровата теорема се изваждат квадратите: b1² = b² − hc²."},
      {Q::A, T::NoRoot, "25", "Това е стойността на a², а не на a: остава да извлечете корен квадратен."},
      {Q::B, T::NoRoot, "144", "Това е стойността на b², а не на b: остава да извлечете корен квадратен."},
      {Q::C, T::NoRoot, "169", "Това е стойността на c², а не на c: остава да извлечете корен квадратен."},
      {Q::Hc, T::NoRoot, "21.30177514792899408284023668639053254438",
       "Това е стойността на hc², а не на hc: остава да извлечете корен квадратен."},
  };
  for (const Case& c : cases) {
    const Diagnosis diagnosis =
        DiagnoseMistake(kNoRow, c.largeA ? large_a : small_a, c.sought, *CutDecimal::Parse(c.typed), -1);
    EXPECT_EQ(diagnosis.tag, c.tag) << c.typed;
    EXPECT_EQ(diagnosis.sentence, c.sentence) << c.typed;
  }
}

using test::BulgarianSettings;
using T = MistakeTag;

struct Candidate {
  MistakeTag tag;
  double value;
  int onlyDecimals = 0;  // typed only with these decimals (a cut), or 0
};

// Every mistake of the catalogue that gives a value for the sought length
// of this row, from the true lengths L.
std::vector<Candidate> MistakesFor(int row, Quantity q, const std::array<double, kQuantityCount>& L) {
  const auto [a, b, c, hc, a1, b1] = L;
  std::vector<Candidate> all;
  const auto add = [&](MistakeTag tag, double value) {
    if (std::isfinite(value)) all.push_back({tag, value});
  };
  switch (q) {
    case Quantity::A:
      add(T::SwappedProjection, std::sqrt(c * b1));
      add(T::HypotenuseAsLeg, std::sqrt(b * b + c * c));
      add(T::NoRoot, a * a);
      add(T::SumForRoot, hc + a1);
      add(T::SumForRoot, c - b);
      break;
    case Quantity::B:
      add(T::SwappedProjection, std::sqrt(c * a1));
      add(T::HypotenuseAsLeg, std::sqrt(a * a + c * c));
      add(T::NoRoot, b * b);
      add(T::SumForRoot, hc + b1);
      add(T::SumForRoot, c - a);
      break;
    case Quantity::C:
      if (a != b) add(T::HypotenuseAsLeg, std::sqrt(std::fabs(a * a - b * b)));
      add(T::NoRoot, c * c);
      add(T::SumForRoot, a + b);
      break;
    case Quantity::Hc:
      add(T::HypotenuseAsLeg, std::sqrt(a * a + a1 * a1));
      add(T::HypotenuseAsLeg, std::sqrt(b * b + b1 * b1));
      add(T::NoRoot, hc * hc);
      add(T::AltitudeWithoutC, a * b);
      add(T::SumForRoot, a - a1);
      add(T::SumForRoot, b - b1);
      break;
    case Quantity::A1:
      add(T::SwappedProjection, b * b / c);
      add(T::HypotenuseAsLeg, std::sqrt(a * a + hc * hc));
      add(T::SumForRoot, a - hc);
      if (row == 9) add(T::OtherRoot, b1);
      if (row == 4) add(T::OtherRoot, -c);  // the roots of x² + b1·x − a² sum to −b1
      break;
    case Quantity::B1:
      add(T::SwappedProjection, a * a / c);
      add(T::HypotenuseAsLeg, std::sqrt(b * b + hc * hc));
      add(T::SumForRoot, b - hc);
      if (row == 9) add(T::OtherRoot, a1);
      if (row == 7) add(T::OtherRoot, -c);
      break;
  }
  for (std::size_t other = 0; other < kQuantityCount; ++other) {
    if (other != static_cast<std::size_t>(q)) add(T::OtherLength, L[other]);
  }
  const double length = L[static_cast<std::size_t>(q)];
  add(T::DecimalSlip, length * 10);
  add(T::DecimalSlip, length / 10);
  return all;
}

// A value as a student writes it with `decimals` digits, in bg_BG; empty
// where the value sits so near a tie that double arithmetic cannot say
// which way a student's exact rounding goes.
std::string Typed(double value, int decimals) {
  const double scaled = std::fabs(value) * std::pow(10.0, decimals);
  if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string typed(text);
  for (char& ch : typed) {
    if (ch == '.') ch = ',';
  }
  return typed;
}

// The length cut after `decimals` digits.
std::string Truncated(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // Too near a whole number of the last place to say how it cuts.
  if (std::fabs(scaled - std::round(scaled)) < 1e-6) return {};
  return Typed(std::floor(scaled) / scale, decimals);
}

struct TaskTargets {
  PracticeTask task;
  std::array<double, kQuantityCount> lengths;
  AnswerTarget target;
};

std::vector<TaskTargets> TasksOfHundredSets() {
  std::vector<TaskTargets> all;
  const CutDecimal hundredth = *CutDecimal::Parse("0.01");
  for (std::uint32_t variant = 0; variant < 100; ++variant) {
    PracticeSet set;
    set.variant = variant * 10;
    set.options.easy = variant % 3 == 0;
    for (const PracticeTask& task : TasksOf(set)) {
      const auto exact =
          ExactTriangle(task.listIndex, CutDecimal::OfInteger(task.firstHundredths) * hundredth,
                        CutDecimal::OfInteger(task.secondHundredths) * hundredth);
      if (!exact) continue;
      TaskTargets t{task, {}, {}};
      for (std::size_t i = 0; i < kQuantityCount; ++i) t.lengths[i] = (*exact)[i].ToDouble();
      t.target.listIndex = task.listIndex;
      t.target.lengths = *exact;
      all.push_back(t);
    }
  }
  return all;
}

TEST(MistakeDiagnosis, NamesTheMistakeBehindAlmostEveryWrongAnswer) {
  int answers = 0;
  int named = 0;
  int rounded = 0;
  std::map<MistakeTag, std::pair<int, int>> byTag;  // named, tried
  for (TaskTargets& t : TasksOfHundredSets()) {
    for (const Quantity q : SoughtQuantities(t.task.listIndex)) {
      t.target.sought = q;
      const double length = t.lengths[static_cast<std::size_t>(q)];
      std::vector<Candidate> mistakes = MistakesFor(t.task.listIndex, q, t.lengths);
      for (int decimals = 1; decimals <= 3; ++decimals) {
        const std::string cut = Truncated(length, decimals);
        const double scale = std::pow(10.0, decimals);
        if (!cut.empty()) mistakes.push_back({T::Truncated, std::floor(length * scale) / scale, decimals});
      }
      for (const Candidate& mistake : mistakes) {
        for (int decimals = 1; decimals <= 3; ++decimals) {
          if (mistake.onlyDecimals != 0 && mistake.onlyDecimals != decimals) continue;
          const std::string typed = Typed(mistake.value, decimals);
          // A mistake that lands on the right answer is no mistake to name,
          // and one that rounds to 0 is marked for its sign.
          if (typed.empty() || typed == Typed(length, decimals) || Typed(length, decimals).empty() ||
              std::round(mistake.value * std::pow(10.0, decimals)) == 0) {
            continue;
          }
          std::set<MistakeTag> explaining;
          for (const Candidate& other : mistakes) {
            if ((other.onlyDecimals == 0 || other.onlyDecimals == decimals) &&
                Typed(other.value, decimals) == typed) {
              explaining.insert(other.tag);
            }
          }
          if (Truncated(length, decimals) == typed) explaining.insert(T::Truncated);
          const AnswerVerdict verdict = CheckAnswer(typed, t.target, BulgarianSettings());
          if (verdict.tag == T::EarlyRounding) {
            // A value that some route with honest rounding also gives: no
            // mistake can be proved, and the answer counts.
            ++rounded;
            continue;
          }
          ++answers;
          ++byTag[mistake.tag].second;
          if (explaining.contains(verdict.tag)) {
            ++named;
            ++byTag[mistake.tag].first;
          } else {
            ADD_FAILURE() << "row " << t.task.listIndex << " " << SymbolOf(q) << " = " << length << ": "
                          << typed << " (" << MistakeTagName(mistake.tag) << ") got "
                          << MistakeTagName(verdict.tag);
          }
        }
      }
    }
  }
  ASSERT_GT(answers, 5000);
  for (const auto& [tag, counts] : byTag) {
    std::printf("%-20s %5d of %5d named\n", std::string(MistakeTagName(tag)).c_str(), counts.first,
                counts.second);
  }
  std::printf("mistakes named: %d of %d (%.2f %%); %d more that a route with rounding also gives\n", named,
              answers, 100.0 * named / answers, rounded);
  EXPECT_GE(named * 100, answers * 98);
  EXPECT_LE(rounded * 100, (answers + rounded) * 3);
}

TEST(MistakeDiagnosis, RightAnswersAreNeverMistakesAndRandomOnesRarelyGuessed) {
  std::mt19937 random(20261210);
  int random_answers = 0;
  int guessed = 0;
  for (TaskTargets& t : TasksOfHundredSets()) {
    for (const Quantity q : SoughtQuantities(t.task.listIndex)) {
      t.target.sought = q;
      const double length = t.lengths[static_cast<std::size_t>(q)];
      for (int decimals = 1; decimals <= 7; ++decimals) {
        const std::string right = Typed(length, decimals);
        if (right.empty()) continue;
        const AnswerVerdict verdict = CheckAnswer(right, t.target, BulgarianSettings());
        EXPECT_EQ(verdict.mark, AnswerMark::Right) << right;
        EXPECT_EQ(verdict.tag, T::None) << right;
      }
      double largest = 0;
      for (const double l : t.lengths) largest = std::max(largest, l);
      std::uniform_real_distribution<double> any(0.01, 2 * largest);
      for (int n = 0; n < 6; ++n) {
        const int decimals = 1 + n % 3;
        const std::string typed = Typed(any(random), decimals);
        if (typed.empty() || typed == Typed(length, decimals)) continue;
        const AnswerVerdict verdict = CheckAnswer(typed, t.target, BulgarianSettings());
        if (verdict.mark == AnswerMark::NotPositive) continue;  // 0,0 and the like
        ++random_answers;
        if (verdict.tag != T::None) ++guessed;
      }
    }
  }
  ASSERT_GT(random_answers, 5000);
  std::printf("random wrong answers with a guess: %d of %d (%.2f %%)\n", guessed, random_answers,
              100.0 * guessed / random_answers);
  EXPECT_LE(guessed * 100, random_answers * 5);
}

TEST(MistakeDiagnosis, EarlyRoundingIsRightWithANote) {
  // hc,a1 1 0,3: b1 = 3,333…, c = a1 + b1 = 3,633…, a = √(c·a1) = 1,044…,
  // b = √(c·b1) = 3,480… With b1 rounded to 3,3 first, c = 3,6 and
  // b = √(3,6·3,3) = 3,446…, which a student writes 3,4.
  AnswerTarget target;
  target.listIndex = 12;
  const auto exact = ExactTriangle(12, CutDecimal::OfInteger(1), *CutDecimal::Parse("0.3"));
  ASSERT_TRUE(exact);
  target.lengths = *exact;
  target.sought = Quantity::A;
  const AnswerVerdict exact_answer = CheckAnswer("1,04", target, BulgarianSettings());
  EXPECT_EQ(exact_answer.mark, AnswerMark::Right);
  EXPECT_EQ(exact_answer.tag, T::None);
  target.sought = Quantity::B;
  const AnswerVerdict early = CheckAnswer("3,4", target, BulgarianSettings());
  EXPECT_EQ(early.mark, AnswerMark::Right);
  EXPECT_EQ(early.tag, T::EarlyRounding);
  EXPECT_EQ(AnswerVerdictText(early), "вярно; " + EarlyRoundingNote());
  EXPECT_EQ(CheckAnswer("3,5", target, BulgarianSettings()).tag, T::None);  // the exact rounding
  // Along another route: a = √(hc² + a₁²) = 1,044… written 1,0, then
  // c = a²/a₁ = 3,333… written 3,3, and b = √(b₁·c) = √(3,333…·3,3) = 3,316…
  EXPECT_EQ(CheckAnswer("3,3", target, BulgarianSettings()).tag, T::EarlyRounding);
  // No route from 1 and 0,3 with lengths written to one decimal gives these.
  for (const char* far : {"3,0", "3,9", "2,5"}) {
    EXPECT_EQ(CheckAnswer(far, target, BulgarianSettings()).mark, AnswerMark::Wrong) << far;
  }
  // b,a1 2 2: no relation has one unknown, and the route starts with the
  // quadratic b1² + a1·b1 − b² = 0: b1 = √5 − 1 = 1,236…, c = √5 + 1 =
  // 3,236… With b1 written 1,24, c = b²/b1 = 4/1,24 = 3,225…, written
  // 3,23 (which cutting 3,236… also gives); with b1 written 1,2, c =
  // 4/1,2 = 3,33…, written 3,3.
  AnswerTarget quadratic;
  quadratic.listIndex = 7;
  const auto fromQuadratic = ExactTriangle(7, CutDecimal::OfInteger(2), CutDecimal::OfInteger(2));
  ASSERT_TRUE(fromQuadratic);
  quadratic.lengths = *fromQuadratic;
  quadratic.sought = Quantity::C;
  EXPECT_EQ(CheckAnswer("3,24", quadratic, BulgarianSettings()).tag, T::None);
  for (const char* early : {"3,23", "3,3"}) {
    const AnswerVerdict verdict = CheckAnswer(early, quadratic, BulgarianSettings());
    EXPECT_EQ(verdict.mark, AnswerMark::Right) << early;
    EXPECT_EQ(verdict.tag, T::EarlyRounding) << early;
  }
  for (const char* far : {"3,0", "3,5", "3,21", "3,27"}) {
    EXPECT_EQ(CheckAnswer(far, quadratic, BulgarianSettings()).mark, AnswerMark::Wrong) << far;
  }
}

// The relations of the right triangle, each solved for each of its
// lengths, written here once more (a, b, c, hc, a1, b1 are 0 to 5).
struct RouteStep {
  int length;
  std::vector<int> from;
  double (*value)(const std::array<double, kQuantityCount>&);
};
using L6 = std::array<double, kQuantityCount>;
const std::vector<RouteStep> kRouteSteps = {
    {2, {0, 1}, [](const L6& l) { return std::sqrt(l[0] * l[0] + l[1] * l[1]); }},
    {0, {2, 1}, [](const L6& l) { return std::sqrt(l[2] * l[2] - l[1] * l[1]); }},
    {1, {2, 0}, [](const L6& l) { return std::sqrt(l[2] * l[2] - l[0] * l[0]); }},
    {0, {3, 4}, [](const L6& l) { return std::sqrt(l[3] * l[3] + l[4] * l[4]); }},
    {3, {0, 4}, [](const L6& l) { return std::sqrt(l[0] * l[0] - l[4] * l[4]); }},
    {4, {0, 3}, [](const L6& l) { return std::sqrt(l[0] * l[0] - l[3] * l[3]); }},
    {1, {3, 5}, [](const L6& l) { return std::sqrt(l[3] * l[3] + l[5] * l[5]); }},
    {3, {1, 5}, [](const L6& l) { return std::sqrt(l[1] * l[1] - l[5] * l[5]); }},
    {5, {1, 3}, [](const L6& l) { return std::sqrt(l[1] * l[1] - l[3] * l[3]); }},
    {3, {0, 1, 2}, [](const L6& l) { return l[0] * l[1] / l[2]; }},
    {2, {0, 1, 3}, [](const L6& l) { return l[0] * l[1] / l[3]; }},
    {0, {2, 3, 1}, [](const L6& l) { return l[2] * l[3] / l[1]; }},
    {1, {2, 3, 0}, [](const L6& l) { return l[2] * l[3] / l[0]; }},
    {3, {4, 5}, [](const L6& l) { return std::sqrt(l[4] * l[5]); }},
    {4, {3, 5}, [](const L6& l) { return l[3] * l[3] / l[5]; }},
    {5, {3, 4}, [](const L6& l) { return l[3] * l[3] / l[4]; }},
    {0, {4, 2}, [](const L6& l) { return std::sqrt(l[4] * l[2]); }},
    {4, {0, 2}, [](const L6& l) { return l[0] * l[0] / l[2]; }},
    {2, {0, 4}, [](const L6& l) { return l[0] * l[0] / l[4]; }},
    {1, {5, 2}, [](const L6& l) { return std::sqrt(l[5] * l[2]); }},
    {5, {1, 2}, [](const L6& l) { return l[1] * l[1] / l[2]; }},
    {2, {1, 5}, [](const L6& l) { return l[1] * l[1] / l[5]; }},
    {2, {4, 5}, [](const L6& l) { return l[4] + l[5]; }},
    {4, {2, 5}, [](const L6& l) { return l[2] - l[5]; }},
    {5, {2, 4}, [](const L6& l) { return l[2] - l[4]; }},
};

// A value rounded as a student rounds what the calculator shows: its
// twelve significant digits, half up. A sum such as 5,1 + 0,75 is 5,85 on
// the display and 5,9 on paper, though the double below it is 5,8499….
double CalculatorRounded(double value, int decimals) {
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.11e", value);  // d.ddddddddddde±x: twelve digits
  long long digits = 0;
  for (const char* c = shown; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') digits = digits * 10 + (*c - '0');
  }
  const int exponent = std::atoi(std::strchr(shown, 'e') + 1);
  const int cut = 11 - exponent - decimals;  // digits below the last one kept
  if (cut <= 0) return value;
  long long unit = 1;
  for (int n = 0; n < cut; ++n) unit *= 10;
  const long long kept = digits / unit + (digits % unit * 2 >= unit ? 1 : 0);
  return static_cast<double>(kept) / std::pow(10.0, decimals);
}

// Every route from the givens with each length on the way written rounded
// to `decimals`: the values it ends with for `sought`.
void RouteEnds(L6& known, std::array<bool, kQuantityCount>& has, int sought, int decimals, int depth,
               std::vector<double>& ends) {
  for (const RouteStep& step : kRouteSteps) {
    if (has[static_cast<std::size_t>(step.length)]) continue;
    if (!std::all_of(step.from.begin(), step.from.end(),
                     [&](int q) { return has[static_cast<std::size_t>(q)]; })) {
      continue;
    }
    const double value = step.value(known);
    if (!std::isfinite(value) || value <= 0) continue;
    if (step.length == sought) {
      ends.push_back(value);
    } else if (depth < 3) {
      known[static_cast<std::size_t>(step.length)] = CalculatorRounded(value, decimals);
      has[static_cast<std::size_t>(step.length)] = true;
      RouteEnds(known, has, sought, decimals, depth + 1, ends);
      has[static_cast<std::size_t>(step.length)] = false;
    }
  }
}

// Where no relation has one unknown (a with b1, b with a1, c with hc), a
// student solves a quadratic first: the lengths it gives, by the school's
// formula, as (length, value); with c and hc the smaller root is a1, as the
// task's labelling has it.
std::vector<std::pair<int, double>> QuadraticStarts(Quantity first, Quantity second, const L6& l) {
  if (first == Quantity::A && second == Quantity::B1) {
    const double root = std::sqrt(l[5] * l[5] + 4 * l[0] * l[0]);
    return {{4, (root - l[5]) / 2}, {2, (root + l[5]) / 2}};
  }
  if (first == Quantity::B && second == Quantity::A1) {
    const double root = std::sqrt(l[4] * l[4] + 4 * l[1] * l[1]);
    return {{5, (root - l[4]) / 2}, {2, (root + l[4]) / 2}};
  }
  if (first == Quantity::C && second == Quantity::Hc) {
    const double root = std::sqrt(l[2] * l[2] - 4 * l[3] * l[3]);
    return {{4, (l[2] - root) / 2}, {5, (l[2] + root) / 2}};
  }
  return {};
}

// Whatever route a student takes, rounding the lengths on the way to the
// answer's decimals, the answer it gives is right.
TEST(MistakeDiagnosis, EveryRouteWithItsLengthsRoundedOnTheWayIsRight) {
  int routes = 0;
  for (TaskTargets& t : TasksOfHundredSets()) {
    const GivenPair& pair = kGivenPairs[static_cast<std::size_t>(t.task.listIndex)];
    for (const Quantity q : SoughtQuantities(t.task.listIndex)) {
      t.target.sought = q;
      for (int decimals = 1; decimals <= 3; ++decimals) {
        L6 known{};
        std::array<bool, kQuantityCount> has{};
        for (const Quantity g : {pair.first, pair.second}) {
          known[static_cast<std::size_t>(g)] = t.lengths[static_cast<std::size_t>(g)];
          has[static_cast<std::size_t>(g)] = true;
        }
        std::vector<double> ends;
        RouteEnds(known, has, static_cast<int>(q), decimals, 0, ends);
        for (const auto& [length, value] : QuadraticStarts(pair.first, pair.second, known)) {
          if (length == static_cast<int>(q)) continue;
          L6 started = known;
          std::array<bool, kQuantityCount> startedHas = has;
          started[static_cast<std::size_t>(length)] = CalculatorRounded(value, decimals);
          startedHas[static_cast<std::size_t>(length)] = true;
          RouteEnds(started, startedHas, static_cast<int>(q), decimals, 1, ends);
        }
        for (const double end : ends) {
          const std::string typed = Typed(end, decimals);
          if (typed.empty() || std::round(end * std::pow(10.0, decimals)) == 0) continue;
          ++routes;
          const AnswerVerdict verdict = CheckAnswer(typed, t.target, BulgarianSettings());
          EXPECT_EQ(verdict.mark, AnswerMark::Right)
              << "row " << t.task.listIndex << " " << SymbolOf(q) << ": " << typed << " " << verdict.note;
        }
      }
    }
  }
  std::printf("answers along routes with rounded lengths: %d\n", routes);
  EXPECT_GT(routes, 20000);
}

// Given c and hc, nothing says which leg is longer: the four lengths of
// either labelling are right, worked out here from the givens alone
// (b₁, a₁ = (c ± √(c² − 4hc²))/2, a = √(a₁c), b = √(b₁c)).
TEST(MistakeDiagnosis, EitherLabellingOfTheLegsIsRightWhereTheGivensDoNotFixIt) {
  int tasks = 0;
  for (const TaskTargets& t : TasksOfHundredSets()) {
    if (t.task.listIndex != 9) continue;
    const double c = static_cast<double>(t.task.firstHundredths) / 100;
    const double hc = static_cast<double>(t.task.secondHundredths) / 100;
    const double root = std::sqrt(c * c - 4 * hc * hc);
    const double a1 = (c - root) / 2;
    const double b1 = (c + root) / 2;
    const std::array<double, 4> row = {std::sqrt(a1 * c), std::sqrt(b1 * c), a1, b1};
    const std::array<double, 4> mirror = {row[1], row[0], row[3], row[2]};
    for (int decimals = 1; decimals <= 3; ++decimals) {
      // Along the school's steps with b₁ and a₁ = hc²/b₁ written rounded:
      // a = √(c·a₁), b = √(c·b₁) from the rounded projections.
      const double scale = std::pow(10.0, decimals);
      const double b1r = std::round(b1 * scale) / scale;
      const double a1r = std::round(hc * hc / b1r * scale) / scale;
      const std::array<double, 4> rounded = {std::sqrt(c * a1r), std::sqrt(c * b1r), a1r, b1r};
      const std::array<double, 4> roundedMirror = {rounded[1], rounded[0], rounded[3], rounded[2]};
      for (const int kind : {0, 1, 2, 3}) {
        const bool mirrored = kind % 2 == 1;
        const std::array<double, 4>& lengths = kind == 0   ? row
                                               : kind == 1 ? mirror
                                               : kind == 2 ? rounded
                                                           : roundedMirror;
        std::array<std::string, kSoughtCount> typed;
        for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = Typed(lengths[i], decimals);
        if (std::any_of(typed.begin(), typed.end(), [](const std::string& x) { return x.empty(); })) continue;
        const TaskCheck check = CheckTask(t.task, typed, false, BulgarianSettings());
        EXPECT_TRUE(check.solved) << typed[0] << " " << typed[1] << " " << typed[2] << " " << typed[3] << ": "
                                  << check.summary;
        EXPECT_FALSE(check.mistaken);
        // The exact lengths rounded are right as they are, in either
        // labelling: no box is taken for a rounding on the way.
        for (std::size_t i = 0; kind < 2 && i < typed.size(); ++i) {
          EXPECT_EQ(check.verdicts[i].tag, MistakeTag::None) << typed[i] << ": " << check.verdicts[i].note;
        }
        // The mirror is said where the legs differ; the row's own labelling needs no word.
        const bool said = check.summary.find("разменени a и b") != std::string::npos;
        EXPECT_EQ(said, mirrored && typed[0] != typed[1]) << check.summary;
      }
    }
    ++tasks;
  }
  EXPECT_GT(tasks, 20);
  // Half the boxes right in each labelling: the row's own is kept, and no
  // word of the mirror. c = 5, hc = 2: a = √5, b = 2√5, a1 = 1, b1 = 4.
  PracticeTask task;
  task.listIndex = 9;
  task.firstHundredths = 500;
  task.secondHundredths = 200;
  task.hasTriangle = true;
  const TaskCheck tie = CheckTask(task, {"2√5", "√5", "1", "4"}, false, BulgarianSettings());
  EXPECT_EQ(tie.marks[2], AnswerMark::Right);
  EXPECT_EQ(tie.marks[3], AnswerMark::Right);
  EXPECT_EQ(tie.summary.find("разменени"), std::string::npos) << tie.summary;
}

TEST(MistakeDiagnosis, ANegativeRootIsNamedThoughItsMarkIsTheSign) {
  // a,b1 with a = 6, b1 = 9: a1² + 9·a1 − 36 = 0 has the roots 3 and −12.
  AnswerTarget target;
  target.listIndex = 4;
  target.lengths = *ExactTriangle(4, CutDecimal::OfInteger(6), CutDecimal::OfInteger(9));
  target.sought = Quantity::A1;
  const AnswerVerdict negative = CheckAnswer("-12", target, BulgarianSettings());
  EXPECT_EQ(negative.mark, AnswerMark::NotPositive);
  EXPECT_EQ(negative.tag, T::OtherRoot);
  const AnswerVerdict other = CheckAnswer("-5", target, BulgarianSettings());
  EXPECT_EQ(other.mark, AnswerMark::NotPositive);
  EXPECT_EQ(other.tag, T::None);
  EXPECT_EQ(CheckAnswer("3", target, BulgarianSettings()).mark, AnswerMark::Right);
}

TEST(MistakeDiagnosis, TwoMistakesOfOneValueAreNamedByHowTheStudentGotThere) {
  // a,b 6 8: a² = c·b1 gives √(10·6,4) = 8, which is also b's value.
  AnswerTarget target;
  target.listIndex = 0;
  target.lengths = *ExactTriangle(0, CutDecimal::OfInteger(6), CutDecimal::OfInteger(8));
  target.sought = Quantity::A1;
  // a1 = b²/c = 6,4 = b1: the relation mixed up, not "that is b1".
  const AnswerVerdict swapped = CheckAnswer("6,4", target, BulgarianSettings());
  EXPECT_EQ(swapped.tag, T::SwappedProjection);
  EXPECT_EQ(swapped.note, "Изглежда сте използвали a1 = b²/c. Проекцията a1 е на катета a: a1 = a²/c.");
  target.sought = Quantity::Hc;
  EXPECT_EQ(CheckAnswer("48", target, BulgarianSettings()).tag, T::AltitudeWithoutC);
  EXPECT_EQ(CheckAnswer("6", target, BulgarianSettings()).tag, T::OtherLength);
  EXPECT_EQ(CheckAnswer("6", target, BulgarianSettings()).note, "Това е дължината на a, а тук се търси hc.");
  EXPECT_EQ(CheckAnswer("0,48", target, BulgarianSettings()).tag, T::DecimalSlip);
  EXPECT_EQ(CheckAnswer("5,1", target, BulgarianSettings()).tag, T::None);
  target.sought = Quantity::C;
  EXPECT_EQ(CheckAnswer("14", target, BulgarianSettings()).tag, T::SumForRoot);
  EXPECT_EQ(CheckAnswer("100", target, BulgarianSettings()).tag, T::NoRoot);
  EXPECT_EQ(CheckAnswer("5,29", target, BulgarianSettings()).tag, T::HypotenuseAsLeg);  // √28
  EXPECT_EQ(CheckAnswer("5,3", target, BulgarianSettings()).tag, T::HypotenuseAsLeg);
}

TEST(MistakeDiagnosis, ARightAnswerOrANegativeOneIsNoOtherLength) {
  // a,b 6 8: asked directly, the length's own value names no mistake.
  const auto lengths = *ExactTriangle(0, CutDecimal::OfInteger(6), CutDecimal::OfInteger(8));
  EXPECT_EQ(DiagnoseMistake(0, lengths, Quantity::C, CutDecimal::OfInteger(10), 0).tag, T::None);
  EXPECT_EQ(DiagnoseMistake(0, lengths, Quantity::C, CutDecimal::OfInteger(-6), 0).tag, T::None);
  EXPECT_EQ(DiagnoseMistake(0, lengths, Quantity::C, CutDecimal::OfInteger(6), 0).tag, T::OtherLength);
}

TEST(MistakeDiagnosis, AnUnsimplifiedWholeOrDecimalLengthGetsItsPlainForm) {
  // c,hc 26 12: a1 = 8, b1 = 18, a = 4√13.
  PracticeTask task;
  task.listIndex = 9;
  task.firstHundredths = 2600;
  task.secondHundredths = 1200;
  const TaskCheck check = CheckTask(task, {"√208", "6√13", "√64", "36/2"}, false, BulgarianSettings());
  EXPECT_TRUE(check.solved);
  EXPECT_EQ(AnswerVerdictText(check.verdicts[0]), "вярно; опростено: 4√13");
  EXPECT_EQ(AnswerVerdictText(check.verdicts[1]), "вярно");
  EXPECT_EQ(AnswerVerdictText(check.verdicts[2]), "вярно; опростено: 8");
  EXPECT_EQ(AnswerVerdictText(check.verdicts[3]), "вярно; опростено: 18");
}

TEST(MistakeDiagnosis, TruncatedDigitsAreToldFromRoundedOnes) {
  AnswerTarget target;
  target.listIndex = 0;
  target.lengths = *ExactTriangle(0, CutDecimal::OfInteger(1), CutDecimal::OfInteger(2));
  target.sought = Quantity::C;  // √5 = 2,2360679…
  EXPECT_EQ(CheckAnswer("2,236", target, BulgarianSettings()).mark, AnswerMark::Right);
  EXPECT_EQ(CheckAnswer("2,23606", target, BulgarianSettings()).tag, T::Truncated);
  EXPECT_EQ(CheckAnswer("2,2", target, BulgarianSettings()).mark,
            AnswerMark::Right);  // no truncation differs
}

}  // namespace
}  // namespace rt
