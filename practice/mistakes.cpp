#include "practice/mistakes.h"

#include <optional>

#include "model/formula.h"
#include "model/formula_text.h"
#include "model/relations.h"
#include "model/triangle_rows.h"
#include "solution/exact_formula.h"

namespace rt {
namespace {

using Q = Quantity;
using T = MistakeTag;
using namespace formula_operators;

using namespace formula_lengths;

// How the student's wrong step reads: a relation used, two lengths added or
// subtracted where their squares are, or a square left without its root.
enum class Slip { Used, Added, Subtracted, NoRoot };

// A mistake as the student makes it: the wrong relation, evaluated with
// the triangle's true lengths; why it is wrong, and the relation of the
// table that the length comes from instead (solved for it).
struct Mistake {
  MistakeTag tag;
  Quantity sought;
  Formula wrong;
  Slip slip;
  std::string_view why = {};
  Relation right = Relation::Pythagoras;
};

// In the order in which they are named where two give the same value: a
// relation mixed up says more than "that is b's value". The other root of
// a row's quadratic comes before them all.
constexpr std::string_view kLongest = "Хипотенузата е най-дългата страна";
constexpr std::string_view kShorter = "Катетът е по-къс от хипотенузата";
constexpr std::string_view kSquaresAdded = "Питагоровата теорема събира квадратите";
constexpr std::string_view kSquaresSubtracted = "По Питагоровата теорема се изваждат квадратите";
constexpr std::string_view kAltitudeInA = "В триъгълника с височината хипотенуза е a";
constexpr std::string_view kAltitudeInB = "В триъгълника с височината хипотенуза е b";
using R = Relation;
using S = Slip;
// clang-format off
constexpr std::array kMistakes = {
  Mistake{T::SwappedProjection, Q::A, Sqrt(b1 * c), S::Used, "За катета a трябва проекцията му a1", R::LegASquare},
  Mistake{T::SwappedProjection, Q::B, Sqrt(a1 * c), S::Used, "За катета b трябва проекцията му b1", R::LegBSquare},
  Mistake{T::SwappedProjection, Q::A1, b * b / c, S::Used, "Проекцията a1 е на катета a", R::LegASquare},
  Mistake{T::SwappedProjection, Q::B1, a * a / c, S::Used, "Проекцията b1 е на катета b", R::LegBSquare},
  Mistake{T::HypotenuseAsLeg, Q::C, Sqrt(a * a - b * b), S::Used, kLongest, R::Pythagoras},
  Mistake{T::HypotenuseAsLeg, Q::C, Sqrt(b * b - a * a), S::Used, kLongest, R::Pythagoras},
  Mistake{T::HypotenuseAsLeg, Q::A, Sqrt(b * b + c * c), S::Used, kShorter, R::Pythagoras},
  Mistake{T::HypotenuseAsLeg, Q::B, Sqrt(a * a + c * c), S::Used, kShorter, R::Pythagoras},
  Mistake{T::HypotenuseAsLeg, Q::Hc, Sqrt(a * a + a1 * a1), S::Used, kAltitudeInA, R::PythagorasOnLegA},
  Mistake{T::HypotenuseAsLeg, Q::Hc, Sqrt(b * b + b1 * b1), S::Used, kAltitudeInB, R::PythagorasOnLegB},
  Mistake{T::HypotenuseAsLeg, Q::A1, Sqrt(a * a + hc * hc), S::Used, kAltitudeInA, R::PythagorasOnLegA},
  Mistake{T::HypotenuseAsLeg, Q::B1, Sqrt(b * b + hc * hc), S::Used, kAltitudeInB, R::PythagorasOnLegB},
  Mistake{T::AltitudeWithoutC, Q::Hc, a * b, S::Used, "Произведението на катетите се дели на хипотенузата", R::Area},
  Mistake{T::SumForRoot, Q::C, a + b, S::Added, kSquaresAdded, R::Pythagoras},
  Mistake{T::SumForRoot, Q::A, hc + a1, S::Added, kSquaresAdded, R::PythagorasOnLegA},
  Mistake{T::SumForRoot, Q::B, hc + b1, S::Added, kSquaresAdded, R::PythagorasOnLegB},
  Mistake{T::SumForRoot, Q::A, c - b, S::Subtracted, kSquaresSubtracted, R::Pythagoras},
  Mistake{T::SumForRoot, Q::B, c - a, S::Subtracted, kSquaresSubtracted, R::Pythagoras},
  Mistake{T::SumForRoot, Q::Hc, a - a1, S::Subtracted, kSquaresSubtracted, R::PythagorasOnLegA},
  Mistake{T::SumForRoot, Q::Hc, b - b1, S::Subtracted, kSquaresSubtracted, R::PythagorasOnLegB},
  Mistake{T::SumForRoot, Q::A1, a - hc, S::Subtracted, kSquaresSubtracted, R::PythagorasOnLegA},
  Mistake{T::SumForRoot, Q::B1, b - hc, S::Subtracted, kSquaresSubtracted, R::PythagorasOnLegB},
  Mistake{T::NoRoot, Q::A, a * a, S::NoRoot},
  Mistake{T::NoRoot, Q::B, b * b, S::NoRoot},
  Mistake{T::NoRoot, Q::C, c * c, S::NoRoot},
  Mistake{T::NoRoot, Q::Hc, hc * hc, S::NoRoot},
};
// clang-format on

// A length by a formula as a student writes it: a root as the square it
// comes from ("a² = c² − b²"), anything else as it stands ("hc = a·b/c").
std::string LengthBy(Quantity q, const Formula& formula) {
  const std::string symbol(SymbolOf(q));
  Formula inner;
  for (const Token& token : formula) {
    if (&token == formula.end() - 1 && token.kind == Token::Kind::Sqrt)
      return symbol + "² = " + ExpressionText(inner);
    inner.Push(token);
  }
  return symbol + " = " + ExpressionText(formula);
}

// "Изглежда сте използвали a² = b1·c. За катета a трябва проекцията му a1:
// a² = a1·c."
std::string SentenceOf(const Mistake& mistake) {
  const std::string symbol(SymbolOf(mistake.sought));
  if (mistake.slip == Slip::NoRoot) {
    return "Това е стойността на " + symbol + "², а не на " + symbol +
           ": остава да извлечете корен квадратен.";
  }
  std::string step;
  switch (mistake.slip) {
    case Slip::Added: step = "събрали " + ExpressionText(mistake.wrong); break;
    case Slip::Subtracted: step = "извадили " + ExpressionText(mistake.wrong); break;
    default: step = "използвали " + LengthBy(mistake.sought, mistake.wrong); break;
  }
  const SolvedRelation* right = SolvedFor(mistake.right, mistake.sought);
  return "Изглежда сте " + step + ". " + std::string(mistake.why) + ": " +
         (right != nullptr ? LengthBy(mistake.sought, right->formula) : std::string()) + ".";
}

// Whether a typed answer is a candidate value: rounded as the student
// rounded, or, for an exact form, equal to it.
bool Gives(const std::optional<CutDecimal>& value, const CutDecimal& typed, int decimals) {
  if (!value) return false;
  return decimals < 0 ? NearlyEqual(*value, typed) : RoundsTo(*value, typed, decimals);
}

FormulaValue Evaluate(const Formula& formula, const TriangleLengths& lengths) {
  return EvaluateExactly(formula, [&](Quantity q) { return lengths.at(static_cast<std::size_t>(q)); });
}

// The root of the row's quadratic that is not the length sought: the
// negative one where the other is negative (a,b1: a1 = (−b1 − √D)/2), or,
// where both roots are lengths (c,hc), the other projection's. None for a
// row without a quadratic, or no row.
std::optional<Diagnosis> OtherRoot(int listIndex, const TriangleLengths& lengths, Quantity sought,
                                   const CutDecimal& typed, int decimals) {
  if (!PairOfListIndex(listIndex)) return std::nullopt;
  const TriangleRow& row = RowOf(listIndex);
  if (!row.quadratic) return std::nullopt;
  const Formula& root = row.steps[0].formula;
  const Quantity unknown = row.quadratic->unknown;
  const std::string symbol(SymbolOf(unknown));
  std::optional<Formula> wrong;
  std::string sentence;
  if (!row.quadratic->minus) {
    if (sought == unknown) wrong = OtherRootOf(root);
    sentence = "Това е отрицателният корен на квадратното уравнение; дължината " + symbol +
               " е положителният корен.";
  } else {
    if (sought == unknown) wrong = OtherRootOf(root);
    if (sought == MirrorOf(unknown)) wrong = root;
    sentence = "Това е другият корен на квадратното уравнение: " + symbol + " е по-големият корен, " +
               std::string(SymbolOf(MirrorOf(unknown))) + " — по-малкият.";
  }
  if (!wrong || !Gives(Evaluate(*wrong, lengths), typed, decimals)) return std::nullopt;
  return Diagnosis{T::OtherRoot, sentence};
}

CutDecimal PowerOfTen(int power) { return *CutDecimal::Parse("1e" + std::to_string(power)); }

// Digits below a value's first that the exact arithmetic's cuts may move.
constexpr int kHairDigits = 30;

// The length cut after `decimals` digits rather than rounded.
CutDecimal Truncated(const CutDecimal& value, int decimals) {
  const CutDecimal rounded = value.RoundedToDecimals(decimals);
  return Compare(rounded, value) > 0 ? rounded - PowerOfTen(-decimals) : rounded;
}

}  // namespace

std::string_view MistakeTagName(MistakeTag tag) {
  switch (tag) {
    case T::None: return "-";
    case T::SwappedProjection: return "swapped-projection";
    case T::HypotenuseAsLeg: return "hypotenuse-as-leg";
    case T::NoRoot: return "no-root";
    case T::AltitudeWithoutC: return "altitude-without-c";
    case T::SumForRoot: return "sum-for-root";
    case T::OtherLength: return "other-length";
    case T::OtherRoot: return "other-root";
    case T::EarlyRounding: return "early-rounding";
    case T::Truncated: return "truncated";
    case T::DecimalSlip: return "decimal-slip";
  }
  return "-";
}

std::optional<MistakeTag> MistakeTagOfName(std::string_view name) {
  for (int n = 0; n <= static_cast<int>(T::DecimalSlip); ++n) {
    if (MistakeTagName(static_cast<T>(n)) == name) return static_cast<T>(n);
  }
  return std::nullopt;
}

std::string_view MistakeTagWords(MistakeTag tag) {
  switch (tag) {
    case T::None: return "";
    case T::SwappedProjection: return "проекцията на другия катет";
    case T::HypotenuseAsLeg: return "хипотенузата сметната като катет";
    case T::NoRoot: return "забравен корен квадратен";
    case T::AltitudeWithoutC: return "височината без деление на хипотенузата";
    case T::SumForRoot: return "събрани дължини вместо квадрати";
    case T::OtherLength: return "друга дължина на мястото на търсената";
    case T::OtherRoot: return "другият корен на уравнението";
    case T::EarlyRounding: return "закръглени междинни резултати";
    case T::Truncated: return "отрязани вместо закръглени цифри";
    case T::DecimalSlip: return "десетичният знак на грешно място";
  }
  return "";
}

bool RoundsTo(const CutDecimal& value, const CutDecimal& typed, int decimals) {
  if (decimals == 0) return NearlyEqual(value, typed);
  if (value.RoundedToDecimals(decimals) == typed) return true;
  if (value.exact()) return false;
  // A value cut after 40 digits may lie a hair on the wrong side of a tie
  // that the true value meets exactly (2,25 computed as 2,2499…9).
  const CutDecimal hair = PowerOfTen(value.LeadingPower() - kHairDigits);
  return (value + hair).RoundedToDecimals(decimals) == typed ||
         (value - hair).RoundedToDecimals(decimals) == typed;
}

bool NearlyEqual(const CutDecimal& x, const CutDecimal& y) {
  constexpr int kAgreeingDigits = 28;
  const CutDecimal difference = x - y;
  if (difference.IsZero()) return true;
  if (x.IsZero() || y.IsZero()) return false;
  return difference.LeadingPower() < std::max(x.LeadingPower(), y.LeadingPower()) - kAgreeingDigits;
}

Diagnosis DiagnoseMistake(int listIndex, const TriangleLengths& lengths, Quantity sought,
                          const CutDecimal& typed, int decimals) {
  if (auto other_root = OtherRoot(listIndex, lengths, sought, typed, decimals)) return *std::move(other_root);
  for (const Mistake& mistake : kMistakes) {
    if (mistake.sought != sought) continue;
    if (Gives(Evaluate(mistake.wrong, lengths), typed, decimals)) {
      return {mistake.tag, SentenceOf(mistake)};
    }
  }
  const CutDecimal& length = lengths.at(static_cast<std::size_t>(sought));
  if (decimals > 0 && Truncated(length, decimals) == typed) {
    return {T::Truncated, "Изглежда сте отрязали цифрите след последния знак, вместо да закръглите."};
  }
  for (const CutDecimal& shifted : {length * PowerOfTen(1), length * PowerOfTen(-1)}) {
    if (Gives(shifted, typed, decimals)) {
      return {T::DecimalSlip, "Цифрите са верни, но десетичният знак е с едно място встрани."};
    }
  }
  for (std::size_t other = 0; other < kQuantityCount; ++other) {
    const auto q = static_cast<Quantity>(other);
    if (q == sought || !Gives(lengths.at(other), typed, decimals)) continue;
    return {T::OtherLength, "Това е дължината на " + std::string(SymbolOf(q)) + ", а тук се търси " +
                                std::string(SymbolOf(sought)) + "."};
  }
  return {};
}

bool FollowsFromEarlyRounding(int listIndex, const TriangleLengths& lengths, Quantity sought,
                              const CutDecimal& typed, int decimals) {
  if (decimals <= 0) return false;
  const auto& steps = RowOf(listIndex).steps;
  std::size_t at = 0;
  while (at < steps.size() && steps.at(at).quantity != sought) ++at;
  if (at == steps.size()) return false;  // a given length
  // Every choice of the earlier steps rounded, the rest kept exact.
  for (unsigned rounded = 1; rounded < (1U << at); ++rounded) {
    TriangleLengths replay = lengths;
    std::optional<CutDecimal> value;
    for (std::size_t step = 0; step <= at; ++step) {
      value = Evaluate(steps.at(step).formula, replay);
      if (!value) break;
      if (step < at && (rounded >> step & 1U) != 0) value = value->RoundedToDecimals(decimals);
      replay.at(static_cast<std::size_t>(steps.at(step).quantity)) = *value;
    }
    if (value && RoundsTo(*value, typed, decimals)) return true;
  }
  return false;
}

std::string EarlyRoundingNote() {
  return "така се получава, когато междинните резултати се закръглят до толкова знака; по-точно е да "
         "закръглите чак накрая.";
}

}  // namespace rt
