// Reading a student's answer: plain decimals as before, exact forms, and an
// answer for every malformed text.

#include "practice/typed_answer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "practice/answer_check.h"
#include "practice/mistakes.h"
#include "tests/regional_presets.h"

namespace rt {
namespace {

using test::BulgarianSettings;
using test::EnglishUsSettings;
using Kind = TypedAnswer::Kind;

// A row of the form table. Value is nullptr where the text reads to no number, and simplified
// tells whether the form counts as written in lowest form.
struct FormRow {
  const char* typed;
  Kind kind;
  const char* value;  // to ten decimals, where it reads
  bool simplified;
};

TEST(TypedAnswer, ReadsTheSchoolFormsAndSaysWhetherTheyAreSimplified) {
  // All rows are read with Bulgarian settings, where the comma is the decimal sign, so "√2,5" is
  // √2.5. A form is unsimplified if it can still be reduced. For example, √50 = 5√2, 24/10 = 12/5,
  // and 10/√2 has a root in its denominator.
  const std::vector<FormRow> table = {
      {"5√2", Kind::Form, "7.0710678119", true},
      {"5√(2)", Kind::Form, "7.0710678119", true},
      {"5*sqrt(2)", Kind::Form, "7.0710678119", true},
      {"5 sqrt 2", Kind::Form, "7.0710678119", true},
      {"5·√2", Kind::Form, "7.0710678119", true},
      {"144/13", Kind::Form, "11.0769230769", true},
      {"12/5", Kind::Form, "2.4000000000", true},
      {"(−3 + √61)/2", Kind::Form, "2.4051248380", true},
      {"-3/2 + √61/2", Kind::Form, "2.4051248380", true},
      {"(√61 - 3)/2", Kind::Form, "2.4051248380", true},
      {"2√5/5", Kind::Form, "0.8944271910", true},
      {"√50", Kind::Form, "7.0710678119", false},
      {"10/√2", Kind::Form, "7.0710678119", false},
      {"2/√5", Kind::Form, "0.8944271910", false},
      {"√4", Kind::Form, "2.0000000000", false},
      {"√(1/2)", Kind::Form, "0.7071067812", false},
      {"24/10", Kind::Form, "2.4000000000", false},
      {"(2 + 2√3)/2", Kind::Form, "2.7320508076", false},
      {"√2 + √2", Kind::Form, "2.8284271247", false},
      {"2·3", Kind::Form, "6.0000000000", false},
      {"√2·√3", Kind::Form, "2.4494897428", false},
      {"√(3² + 4²)", Kind::Form, "5.0000000000", false},
      {"√(3^2 + 4^2)", Kind::Form, "5.0000000000", false},
      {"6/1", Kind::Form, "6.0000000000", false},
      {"3²", Kind::Form, "9.0000000000", false},
      {"√1", Kind::Form, "1.0000000000", false},
      {"√2,5", Kind::Form, "1.5811388301", false},
      {"+5√2", Kind::Form, "7.0710678119", true},
      {"1,5√2", Kind::Form, "2.1213203436", true},
      {"12 : 5", Kind::Form, "2.4000000000", true},
      {" 5√2 ", Kind::Form, "7.0710678119", true},
      {"8,49", Kind::Decimal, "8.4900000000", true},
      {"8.49", Kind::Decimal, "8.4900000000", true},
      {"12\u00a0345,5", Kind::Decimal, "12345.5000000000", true},
      {"-3", Kind::Decimal, "-3.0000000000", true},
      {"", Kind::Empty, nullptr, true},
      {"\u00a0 ", Kind::Empty, nullptr, true},
      {"5√", Kind::Malformed, nullptr, true},
      {"√-2", Kind::Malformed, nullptr, true},
      {"√(-2)", Kind::Malformed, nullptr, true},
      {"1/0", Kind::Malformed, nullptr, true},
      {"1/(2 - 2)", Kind::Malformed, nullptr, true},
      {"√√2", Kind::Malformed, nullptr, true},
      {"(1 + √2", Kind::Malformed, nullptr, true},
      {"1 + √2)", Kind::Malformed, nullptr, true},
      {"3 5", Kind::Malformed, nullptr, true},
      {"√2 5", Kind::Malformed, nullptr, true},
      {"--3", Kind::Malformed, nullptr, true},
      {"3 + -2", Kind::Malformed, nullptr, true},
      {"2^3", Kind::Malformed, nullptr, true},
      {"3 крака", Kind::Malformed, nullptr, true},
      {"b = 8", Kind::Malformed, nullptr, true},
      {"1e1", Kind::Malformed, nullptr, true},
      {"5√2 + ", Kind::Malformed, nullptr, true},
  };
  for (const FormRow& row : table) {
    const TypedAnswer answer = ReadTypedAnswer(row.typed, BulgarianSettings());
    EXPECT_EQ(answer.kind, row.kind) << row.typed;
    // The value and the simplified flag are checked only where the kind came out as expected and a
    // value exists, so a wrong kind fails once and does not report further failures.
    if (row.value != nullptr && answer.kind == row.kind) {
      EXPECT_EQ(answer.value.RoundedToDecimals(10), *CutDecimal::Parse(row.value)) << row.typed;
      EXPECT_EQ(answer.simplified, row.simplified) << row.typed;
    }
  }
}

// The said field holds the slip note where the text is read, or the problem shown where it is
// malformed. The decimals field is checked only for a Decimal.
struct SlipRow {
  const char* typed;
  bool english;
  Kind kind;
  const char* value;  // to ten decimals, where it reads
  int decimals;       // of a decimal
  const char* said;   // the slip read, or the problem of a text to type again
};

// A slip of writing is read as meant, with a note; what needs a guess is
// named, to be typed again.
TEST(TypedAnswer, ReadsASlipOfWritingAsMeantAndSaysSo) {
  // Periodic decimals read exactly. For example, 96,(3) = 96 + 3/9 = 289/3 and 0,1(6) = 1/10 +
  // 6/90 = 1/6. Several notes join in order, so a trailing point comes before units.
  const std::vector<SlipRow> table = {
      {"4,47 см", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без мерни единици"},
      {"4,47см", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без мерни единици"},
      {"4,47 СМ", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без мерни единици"},
      {"12 mm", false, Kind::Decimal, "12", 0, "прочетено 12; без мерни единици"},
      {"5m", false, Kind::Decimal, "5", 0, "прочетено 5; без мерни единици"},
      {"7 дм", false, Kind::Decimal, "7", 0, "прочетено 7; без мерни единици"},
      {"2√5 см", false, Kind::Form, "4.4721359550", 0, "прочетено 2√5; без мерни единици"},
      {"(√61 − 3)/2 cm", false, Kind::Form, "2.4051248380", 0, "прочетено (√61 − 3)/2; без мерни единици"},
      {"4,472.", false, Kind::Decimal, "4.472", 3, "прочетено 4,472; без точката накрая"},
      {"4.472.", true, Kind::Decimal, "4.472", 3, "прочетено 4.472; без точката накрая"},
      {"4,47 см.", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без точката накрая; без мерни единици"},
      {"4, 47", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без интервала"},
      {"4 ,47", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без интервала"},
      {"4 , 47", false, Kind::Decimal, "4.47", 2, "прочетено 4,47; без интервала"},
      {"4. 47", true, Kind::Decimal, "4.47", 2, "прочетено 4.47; без интервала"},
      {"96 0/3", false, Kind::Malformed, nullptr, 0,
       "Между цифрите има интервал: напишете числото без него."},
      {"96,(3)", false, Kind::Form, "96.3333333333", 0, "прочетено 96,(3) = 289/3"},
      {"96.(3)", false, Kind::Form, "96.3333333333", 0, "прочетено 96.(3) = 289/3"},
      {"0,1(6)", false, Kind::Form, "0.1666666667", 0, "прочетено 0,1(6) = 1/6"},
      {"0,(142857)", false, Kind::Form, "0.1428571429", 0, "прочетено 0,(142857) = 1/7"},
      {"0,(9)", false, Kind::Form, "1.0000000000", 0, "прочетено 0,(9) = 1"},
      {"96,(3) см", false, Kind::Form, "96.3333333333", 0, "прочетено 96,(3) = 289/3; без мерни единици"},
      {"96 1/3", false, Kind::Form, "96.3333333333", 0, "прочетено 96 1/3 = 289/3"},
      {"2 3/4", true, Kind::Form, "2.7500000000", 0, "прочетено 2 3/4 = 11/4"},
      // Numerator and denominator of other lengths: 2 + 1/12 = 25/12, 5 + 11/12 = 71/12.
      {"2 1/12", false, Kind::Form, "2.0833333333", 0, "прочетено 2 1/12 = 25/12"},
      {"5 11/12", false, Kind::Form, "5.9166666667", 0, "прочетено 5 11/12 = 71/12"},
      // Where the decimal sign is a point, "4,47" may be 447: typed again.
      {"4,47", true, Kind::Malformed, nullptr, 0, "Тук десетичният знак е точка: 4.47."},
      {"4,47 cm", true, Kind::Malformed, nullptr, 0, "Тук десетичният знак е точка: 4.47."},
      {"1,5√2", true, Kind::Malformed, nullptr, 0, "Тук десетичният знак е точка: 1.5√2."},
      {"4 47", false, Kind::Malformed, nullptr, 0, "Между цифрите има интервал: напишете числото без него."},
      {"96 4/3", false, Kind::Malformed, nullptr, 0,
       "Между цифрите има интервал: напишете числото без него."},
      {"cm", false, Kind::Malformed, nullptr, 0, ""},
      {"1x2(3)", false, Kind::Malformed, nullptr, 0, ""},  // no decimal sign: no periodic decimal
      // A comma at the end, or at the start, stands between no digits.
      {"1x2,", true, Kind::Malformed, nullptr, 0, ""},
      {",5x", true, Kind::Malformed, nullptr, 0, ""},
      {"4 ,", false, Kind::Malformed, nullptr, 0, ""},  // nothing beyond the sign
      {"4,47 см см", false, Kind::Malformed, nullptr, 0, ""},
      {"4,47 кв", false, Kind::Malformed, nullptr, 0, ""},
      {".", false, Kind::Malformed, nullptr, 0, ""},
      // Read whole, with nothing to say.
      {"1.", false, Kind::Decimal, "1", 0, ""},
      {"4,47", false, Kind::Decimal, "4.47", 2, ""},
  };
  for (const SlipRow& row : table) {
    const TypedAnswer answer =
        ReadTypedAnswer(row.typed, row.english ? EnglishUsSettings() : BulgarianSettings());
    EXPECT_EQ(answer.kind, row.kind) << row.typed;
    // A malformed text must carry its problem and no slip note, and a read text must carry no
    // problem check here but its slip and value.
    if (row.kind == Kind::Malformed) {
      EXPECT_EQ(answer.problem, row.said) << row.typed;
      EXPECT_EQ(answer.slip, "") << row.typed;
      continue;
    }
    EXPECT_EQ(answer.slip, row.said) << row.typed;
    EXPECT_EQ(answer.value.RoundedToDecimals(10), *CutDecimal::Parse(row.value)) << row.typed;
    if (row.kind == Kind::Decimal) {
      EXPECT_EQ(answer.decimals, row.decimals) << row.typed;
    }
  }
  // A periodic decimal and a mixed number are exact.
  const TypedAnswer third = ReadTypedAnswer("96,(3)", BulgarianSettings());
  // The periodic decimal and the mixed number both give the exact rational 289/3 as a surd, not
  // only a rounded value.
  ASSERT_TRUE(third.surd);
  EXPECT_EQ(*third.surd, Surd::Of(BigRational(289, 3)));
  const TypedAnswer mixed = ReadTypedAnswer("96 1/3", BulgarianSettings());
  ASSERT_TRUE(mixed.surd);
  EXPECT_EQ(*mixed.surd, Surd::Of(BigRational(289, 3)));
  EXPECT_TRUE(mixed.simplified);
}

// Each problem message names the first fault met. Division by zero inside a root is reported as
// division, and text with nothing recognisable gives an empty problem.
TEST(TypedAnswer, AMalformedFormSaysWhatIsWrongWhereItCan) {
  EXPECT_EQ(ReadTypedAnswer("1/0", BulgarianSettings()).problem, "Деление на нула няма стойност.");
  EXPECT_EQ(ReadTypedAnswer("√(2 - 3)", BulgarianSettings()).problem,
            "Корен квадратен от отрицателно число няма стойност.");
  EXPECT_EQ(ReadTypedAnswer("5√", BulgarianSettings()).problem,
            "След √ идва число или скоба: √2, √(a² + b²).");
  EXPECT_EQ(ReadTypedAnswer("√-2", BulgarianSettings()).problem,
            "След √ идва число или скоба: √2, √(a² + b²).");
  EXPECT_EQ(ReadTypedAnswer("(1 + √2", BulgarianSettings()).problem, "Скобата не е затворена.");
  EXPECT_EQ(ReadTypedAnswer("√(1/0)", BulgarianSettings()).problem, "Деление на нула няма стойност.");
  EXPECT_EQ(ReadTypedAnswer("abc", BulgarianSettings()).problem, "");
}

TEST(TypedAnswer, TheRegionalSignsHoldInAForm) {
  // In en_US "," groups digits and is no decimal sign inside a form.
  EXPECT_EQ(ReadTypedAnswer("1,5√2", EnglishUsSettings()).kind, Kind::Malformed);
  // The point reads as a decimal sign under both settings.
  EXPECT_EQ(ReadTypedAnswer("1.5√2", EnglishUsSettings()).kind, Kind::Form);
  EXPECT_EQ(ReadTypedAnswer("1.5√2", BulgarianSettings()).kind, Kind::Form);  // "." is always a point
}

TEST(TypedAnswer, HoldsAFormExactlyWhereASurdCan) {
  // The surd's terms map each radicand to its coefficient, with radicand 1 holding the rational
  // part: (−3 + √61)/2 gives 1 → −3/2 and 61 → 1/2.
  const TypedAnswer half = ReadTypedAnswer("(−3 + √61)/2", BulgarianSettings());
  ASSERT_TRUE(half.surd);
  EXPECT_EQ(half.surd->terms.size(), 2U);
  EXPECT_EQ(half.surd->terms.at(1), BigRational(-3, 2));
  EXPECT_EQ(half.surd->terms.at(61), BigRational(1, 2));
  // A root that does not denest leaves the surds; the value still holds it.
  const TypedAnswer nested = ReadTypedAnswer("√(2 + √3) + √(2 + √5)", BulgarianSettings());
  EXPECT_EQ(nested.kind, Kind::Form);
  EXPECT_FALSE(nested.surd);
  EXPECT_EQ(nested.value.RoundedToDecimals(6), *CutDecimal::Parse("3.990023"));
}

TEST(TypedAnswer, ALongSumOfRootsLeavesTheSurdsButKeepsItsValue) {
  // Nine terms, more than the exact arithmetic keeps.
  const TypedAnswer answer = ReadTypedAnswer("(√2+√3+√5)(√7+√11+√13)", BulgarianSettings());
  EXPECT_EQ(answer.kind, Kind::Form);
  EXPECT_FALSE(answer.surd);
  EXPECT_EQ(answer.value.RoundedToDecimals(8), *CutDecimal::Parse("51.49776502"));
}

TEST(TypedAnswer, NoTextIsTooHardToAnswer) {
  // Each text must come out as one of the three kinds below and never as any other kind, such as
  // Empty. The cases cover long digit runs, deep nesting, repeated squaring, many root terms and
  // long denominators.
  const std::vector<std::string> hard = {
      std::string(200, '9'),
      std::string(201, '9'),
      std::string(80, '(') + "2" + std::string(80, ')'),
      std::string(60, '(') + "2" + std::string(60, ')'),
      "((((((((((((((((2²)²)²)²)²)²)²)²)²)²)²)²)²)²)²)²)",
      "((((((((((((((((1,0001²)²)²)²)²)²)²)²)²)²)²)²)²)²)²)²)",
      "(√2+√3+√5+√7+√11+√13)(√17+√19+√23+√29+√31)(√37+√41+√43+√47)",
      "1/" + std::string(150, '7'),
      "√" + std::string(120, '7'),
  };
  for (const std::string& text : hard) {
    const TypedAnswer answer = ReadTypedAnswer(text, BulgarianSettings());
    EXPECT_TRUE(answer.kind == Kind::Malformed || answer.kind == Kind::Form || answer.kind == Kind::Decimal)
        << text;
  }
  // A plain decimal of 200 digits still reads, while 201 digits are refused.
  EXPECT_EQ(ReadTypedAnswer(std::string(201, '9'), BulgarianSettings()).kind, Kind::Malformed);
  EXPECT_EQ(ReadTypedAnswer(std::string(200, '9'), BulgarianSettings()).kind, Kind::Decimal);
  // 2 squared sixteen times has 19,729 digits: more than any length.
  EXPECT_EQ(ReadTypedAnswer(hard[4], BulgarianSettings()).kind, Kind::Malformed);
  // Both nestings, 80 deep and 60 deep, are refused.
  EXPECT_EQ(ReadTypedAnswer(hard[2], BulgarianSettings()).kind, Kind::Malformed);  // too deep
  EXPECT_EQ(ReadTypedAnswer(hard[3], BulgarianSettings()).kind, Kind::Malformed);
}

// Generated forms of a length (x + y√n)/d: equal ones written in many ways,
// and unequal ones that change a single number.
struct Generated {
  // The generated text of the form.
  std::string text;
  // Whether the text equals (x + y√n)/d.
  bool equal;
};

// Negatives are written with the typographic minus sign, for example Number(-3) gives "−3".
std::string Number(long long n) { return n < 0 ? "−" + std::to_string(-n) : std::to_string(n); }

// " + 3√5", " − 3√5", " + 14", with the sign a teacher writes.
std::string Plus(long long k, const std::string& rest, bool keepOne = false) {
  const long long magnitude = k < 0 ? -k : k;
  // A coefficient of 1 is dropped before a root unless keepOne is set. For example, Plus(1, "√5")
  // gives " + √5", Plus(-3, "√5") gives " − 3√5", and Plus(1, "") gives " + 1".
  const std::string coefficient =
      magnitude == 1 && !rest.empty() && !keepOne ? "" : std::to_string(magnitude);
  return (k < 0 ? " − " : " + ") + coefficient + rest;
}

std::vector<Generated> FormsOf(long long x, long long y, long long n, long long d, std::mt19937& random) {
  const std::string root = "√" + std::to_string(n);
  const std::string over = ")/" + std::to_string(d);
  // The first five forms are equal: plain; the root of y²n, which is equal only for y > 0 because
  // √(y²n) = |y|√n; numerator and denominator doubled; the form split into two fractions with
  // "1*sqrt" kept; and the form multiplied above and below by √n. The last five each change one
  // number. Where y + 1 would be 0 and drop the root, 2 is used. Multiplying by d equals dividing
  // by it only when d = 1.
  std::vector<Generated> forms = {
      {"(" + Number(x) + Plus(y, root) + over, true},
      {"(" + Number(x) + " + √(" + std::to_string(y * y * n) + ")" + over, y > 0},
      {"(" + Number(2 * x) + Plus(2 * y, root) + ")/" + std::to_string(2 * d), true},
      {Number(x) + "/" + std::to_string(d) + Plus(y, "*sqrt(" + std::to_string(n) + ")", true) + "/" +
           std::to_string(d),
       true},
      {"(" + Number(x) + root + Plus(y * n, "") + ")/(" + std::to_string(d) + root + ")", true},
      {"(" + Number(x + 1) + Plus(y, root) + over, false},
      {"(" + Number(x) + Plus(y + 1 == 0 ? 2 : y + 1, root) + over, false},
      {"(" + Number(x) + Plus(y, "√" + std::to_string(n + 1)) + over, false},
      {"(" + Number(x) + Plus(y, root) + ")/" + std::to_string(d + 1), false},
      {"(" + Number(x) + Plus(y, root) + ")·" + std::to_string(d), d == 1},
  };
  // Shuffling with the shared generator varies the checking order from one length to the next,
  // while the fixed seed keeps each run the same.
  std::shuffle(forms.begin(), forms.end(), random);
  return forms;
}

// The function trial-divides by each p² with p² ≤ n. It returns false for n ≤ 1, so 0 and 1 are
// rejected, and 12 is rejected because it is divisible by 4.
bool IsSquareFree(long long n) {
  for (long long p = 2; p * p <= n; ++p) {
    if (n % (p * p) == 0) return false;
  }
  return n > 1;
}

TEST(ExactAnswers, NoEqualFormIsWrongAndNoUnequalOneRight) {
  // The fixed seed makes the same lengths come out on every run.
  std::mt19937 random(20261210);
  std::uniform_int_distribution<long long> small(1, 12);
  int checked = 0;
  for (int length = 0; length < 150; ++length) {
    long long n = 0;
    while (!IsSquareFree(n + 1) || !IsSquareFree(n)) n = small(random) + 1;
    const long long x = small(random);
    // A drawn value from 1 to 12 is a multiple of 3 in 4 of 12 cases, so y is negative about a
    // third of the time.
    const long long y = small(random) % 3 == 0 ? -small(random) : small(random);
    const long long d = small(random) % 4 + 1;
    Surd exact;
    exact.Add(1, BigRational(x, d));
    exact.Add(n, BigRational(y, d));
    // Only positive lengths are kept, since a non-positive answer gets its own mark.
    if (exact.Sign() <= 0) continue;
    AnswerTarget target;
    target.sought = Quantity::C;
    target.lengths.at(static_cast<std::size_t>(Quantity::C)) = exact.Approximately();
    // Each length is checked twice: against its exact surd and by its approximate value alone.
    for (const bool withSurd : {true, false}) {
      target.surd = withSurd ? SurdValue(exact) : std::nullopt;
      for (const Generated& form : FormsOf(x, y, n, d, random)) {
        const AnswerMark mark = CheckAnswer(form.text, target, BulgarianSettings()).mark;
        const AnswerMark expected = form.equal ? AnswerMark::Right : AnswerMark::Wrong;
        // An unequal form may also come out negative, which is its own mark.
        if (!form.equal && mark == AnswerMark::NotPositive) continue;
        EXPECT_EQ(mark, expected) << form.text << " for (" << x << " + " << y << "√" << n << ")/" << d
                                  << (withSurd ? "" : ", by value");
        ++checked;
      }
    }
  }
  // At most 150 lengths × 2 × 10 forms = 3000 checks run, and skipped lengths and negative unequal
  // forms lower that count.
  EXPECT_GE(checked, 1000);
}

TEST(ExactAnswers, AFormAHairFromTheLengthIsWrongWhereBothAreExact) {
  AnswerTarget target;
  target.sought = Quantity::A;
  target.surd = Surd::Of(5, 2);
  target.lengths.at(0) = target.surd->Approximately();
  // 5√2 + 10⁻³⁷ agrees with 5√2 to 37 digits; as surds they differ.
  const std::string hair = "5√2 + 1/1" + std::string(37, '0');
  EXPECT_EQ(CheckAnswer(hair, target, BulgarianSettings()).mark, AnswerMark::Wrong);
  // By value alone, where the length has no surd, it cannot be told apart.
  target.surd.reset();
  EXPECT_EQ(CheckAnswer(hair, target, BulgarianSettings()).mark, AnswerMark::Right);
}

TEST(ExactAnswers, NothingIsNearlyEqualToZeroButZero) {
  const CutDecimal zero;
  // Zero is nearly equal only to zero, however small the other value is.
  const CutDecimal tiny = *CutDecimal::Parse("1e-40");
  EXPECT_FALSE(NearlyEqual(zero, tiny));
  EXPECT_FALSE(NearlyEqual(tiny, zero));
  EXPECT_TRUE(NearlyEqual(zero, CutDecimal()));
}

TEST(ExactAnswers, ALengthCutAHairBelowATieRoundsAsTheTrueOne) {
  // 3·(1/3) to 40 digits is 0,999…9: the true value 1 rounds to 1,0.
  const CutDecimal cut =
      *Divide(CutDecimal::OfInteger(1), CutDecimal::OfInteger(3)) * CutDecimal::OfInteger(3);
  ASSERT_FALSE(cut.exact());
  EXPECT_TRUE(RoundsTo(cut, *CutDecimal::Parse("1.0"), 1));
  EXPECT_TRUE(RoundsTo(cut, *CutDecimal::Parse("1"), 0));
  EXPECT_FALSE(RoundsTo(cut, *CutDecimal::Parse("0.9"), 1));
  // 2,25 cut as 2,2499…9 rounds to 2,3 (half up), and 2,2 stays wrong
  // only for an exact 2,25.
  const CutDecimal below =
      *Divide(CutDecimal::OfInteger(1), CutDecimal::OfInteger(3)) * *CutDecimal::Parse("6.75");
  ASSERT_FALSE(below.exact());
  EXPECT_TRUE(RoundsTo(below, *CutDecimal::Parse("2.3"), 1));
  EXPECT_FALSE(RoundsTo(*CutDecimal::Parse("2.25"), *CutDecimal::Parse("2.2"), 1));
}

TEST(ExactAnswers, AnEqualFormThatIsNotSimplifiedIsRightWithTheSimplifiedForm) {
  AnswerTarget target;
  target.sought = Quantity::A;
  target.surd = Surd::Of(5, 2);
  target.lengths.at(0) = target.surd->Approximately();
  // Where the typed form is equal but not simplified, the verdict text adds this form.
  target.form = "5√2";
  for (const char* typed : {"√50", "10/√2", "√(25·2)"}) {
    const AnswerVerdict verdict = CheckAnswer(typed, target, BulgarianSettings());
    EXPECT_EQ(verdict.mark, AnswerMark::Right) << typed;
    EXPECT_EQ(AnswerVerdictText(verdict), "вярно; опростено: 5√2") << typed;
  }
  // Simplified forms and a decimal rounded from 7,0710… get the plain verdict with no note.
  for (const char* typed : {"5√2", "5*sqrt(2)", "5√(2)", "7,07"}) {
    const AnswerVerdict verdict = CheckAnswer(typed, target, BulgarianSettings());
    EXPECT_EQ(AnswerVerdictText(verdict), "вярно") << typed;
  }
  EXPECT_EQ(CheckAnswer("−5√2", target, BulgarianSettings()).mark, AnswerMark::NotPositive);
  // Forms that come to 0 or below, however many terms they have.
  for (const char* typed : {"√2 − √2", "0√2", "√2 + √3 − √5 − 10"}) {
    EXPECT_EQ(CheckAnswer(typed, target, BulgarianSettings()).mark, AnswerMark::NotPositive) << typed;
  }
  EXPECT_EQ(CheckAnswer("5√3", target, BulgarianSettings()).mark, AnswerMark::Wrong);
  const AnswerVerdict zero = CheckAnswer("5/0", target, BulgarianSettings());
  // Division by zero makes the text not a number, and its problem is appended to the verdict.
  EXPECT_EQ(AnswerVerdictText(zero), "не е число. Деление на нула няма стойност.");
}

}  // namespace
}  // namespace rt
