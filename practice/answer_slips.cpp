#include "practice/answer_slips.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "messages/reading_notes.h"

namespace rt {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first place from `at` on that is no blank (the end where none is).
std::size_t PastBlanks(std::string_view text, std::size_t at) {
  const std::size_t found = text.find_first_not_of(" \t", at);
  return found == std::string_view::npos ? text.size() : found;
}

std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Units a student writes after a length, in the cases a keyboard gives;
// the metre last, since the others end in its letter.
constexpr std::array<std::string_view, 28> kUnits = {
    "см", "См", "СМ", "мм", "Мм", "ММ", "дм", "Дм", "ДМ", "км", "Км", "КМ", "cm", "Cm",
    "CM", "mm", "Mm", "MM", "dm", "Dm", "DM", "km", "Km", "KM", "м",  "М",  "m",  "M"};

// The text without a unit at its end, where a number or a bracket ends
// before it; nullopt where it has none.
std::optional<std::string_view> WithoutUnit(std::string_view text) {
  for (const std::string_view unit : kUnits) {
    if (!text.ends_with(unit)) continue;
    const std::string_view before = TrimmedEnd(text.substr(0, text.size() - unit.size()));
    if (!before.empty() && (IsDigit(before.back()) || before.back() == ')')) return before;
  }
  return std::nullopt;
}

// The text with the blanks at a decimal sign between digits taken out
// („4, 47“, „4 ,47“); nullopt where there are none.
std::optional<std::string> WithoutBlanksAtSign(std::string_view text, const RegionalSettings& settings) {
  std::string joined;
  bool changed = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    std::size_t sign = 0;
    for (const std::string_view point :
         {std::string_view(settings.decimalSeparator), std::string_view(".")}) {
      if (sign == 0 && !point.empty() && rest.starts_with(point)) sign = point.size();
    }
    if (sign == 0) {
      joined += text[i++];
      continue;
    }
    // Blanks on either side of the sign, a digit beyond each.
    std::size_t before = joined.size();
    while (before > 0 && IsBlank(joined[before - 1])) --before;
    const std::size_t after = PastBlanks(text, i + sign);
    const bool digits =
        before > 0 && IsDigit(joined.at(before - 1)) && after < text.size() && IsDigit(text.at(after));
    if (digits && (before != joined.size() || after != i + sign)) {
      joined.resize(before);
      changed = true;
    }
    joined.append(rest.substr(0, sign));
    i = digits ? after : i + sign;
  }
  if (!changed) return std::nullopt;
  return joined;
}

BigInteger WholeOf(std::string_view digits) {
  BigInteger n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

// How many digits stand at `at`.
std::size_t DigitsAt(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(std::min(at, text.size()));
  return static_cast<std::size_t>(std::find_if_not(rest.begin(), rest.end(), IsDigit) - rest.begin());
}

// A fraction as a school writes it: 289/3, or 1 where it is whole.
std::string FractionText(const BigRational& value) {
  std::string text = DecimalDigits(numerator(value));
  if (denominator(value) != 1) text += "/" + DecimalDigits(denominator(value));
  return text;
}

TypedAnswer ExactAnswer(const BigRational& value) {
  TypedAnswer answer;
  answer.kind = TypedAnswer::Kind::Form;
  answer.value = *Divide(CutDecimal::OfInteger(numerator(value)), CutDecimal::OfInteger(denominator(value)));
  answer.surd = Surd::Of(value);
  return answer;
}

// „96 1/3“: a whole number, blanks, and a proper fraction.
std::optional<TypedAnswer> ReadMixedNumber(std::string_view text) {
  const std::size_t whole = DigitsAt(text, 0);
  if (whole == 0) return std::nullopt;
  const std::size_t at = PastBlanks(text, whole);
  if (at == whole) return std::nullopt;
  const std::size_t top = DigitsAt(text, at);
  if (top == 0 || at + top >= text.size() || text[at + top] != '/') return std::nullopt;
  const std::size_t bottom = DigitsAt(text, at + top + 1);
  if (bottom == 0 || at + top + 1 + bottom != text.size()) return std::nullopt;
  const BigInteger numerator = WholeOf(text.substr(at, top));
  const BigInteger denominator = WholeOf(text.substr(at + top + 1));
  if (numerator == 0 || numerator >= denominator) return std::nullopt;
  const BigRational value = BigRational(WholeOf(text.substr(0, whole))) + BigRational(numerator, denominator);
  TypedAnswer answer = ExactAnswer(value);
  answer.slip = "прочетено " + std::string(text) + " = " + FractionText(value);
  return answer;
}

bool HasDigitsAround(std::string_view text, char c) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == c && IsDigit(text.at(i - 1)) && IsDigit(text.at(i + 1))) return true;
  }
  return false;
}

}  // namespace

std::optional<TypedAnswer> ReadPeriodicDecimal(std::string_view text, const RegionalSettings& settings) {
  const std::size_t whole = DigitsAt(text, 0);
  if (whole == 0) return std::nullopt;
  std::size_t sign = 0;
  for (const std::string_view point : {std::string_view(settings.decimalSeparator), std::string_view(".")}) {
    if (sign == 0 && !point.empty() && text.substr(whole).starts_with(point)) sign = point.size();
  }
  if (sign == 0) return std::nullopt;
  const std::size_t fixedAt = whole + sign;
  const std::size_t fixed = DigitsAt(text, fixedAt);
  const std::size_t open = fixedAt + fixed;
  if (open >= text.size() || text[open] != '(') return std::nullopt;
  const std::size_t period = DigitsAt(text, open + 1);
  if (period == 0 || open + 1 + period + 1 != text.size() || text.back() != ')') return std::nullopt;
  // x = W,F(P): (WFP − WF) / (10^|F| · (10^|P| − 1)).
  const std::string wholeAndFixed =
      std::string(text.substr(0, whole)) + std::string(text.substr(fixedAt, fixed));
  const BigInteger upTo = WholeOf(wholeAndFixed);
  const BigInteger withPeriod = WholeOf(wholeAndFixed + std::string(text.substr(open + 1, period)));
  BigInteger scale = 1;
  for (std::size_t i = 0; i < fixed; ++i) scale *= 10;
  BigInteger repeat = 1;
  for (std::size_t i = 0; i < period; ++i) repeat *= 10;
  const BigRational value(withPeriod - upTo, scale * (repeat - 1));
  TypedAnswer answer = ExactAnswer(value);
  answer.slip = "прочетено " + std::string(text) + " = " + FractionText(value);
  return answer;
}

std::optional<TypedAnswer> ReadAnswerWithSlip(std::string_view text, const RegionalSettings& settings) {
  std::vector<std::string_view> reasons;
  std::string_view rest = text;
  if (rest.size() > 1 && rest.back() == '.') {
    rest = TrimmedEnd(rest.substr(0, rest.size() - 1));
    reasons.push_back("без точката накрая");
  }
  if (const auto bare = WithoutUnit(rest)) {
    rest = *bare;
    reasons.push_back("без мерни единици");
  }
  std::string mended(rest);
  if (const auto joined = WithoutBlanksAtSign(mended, settings)) {
    mended = *joined;
    reasons.push_back("без интервала");
  }
  std::string said;
  for (const std::string_view reason : reasons) said += "; " + std::string(reason);

  std::optional<TypedAnswer> answer = ReadPeriodicDecimal(mended, settings);
  if (!answer) answer = ReadMixedNumber(mended);
  if (answer) {
    answer->slip += said;
    return answer;
  }
  if (!reasons.empty()) {
    TypedAnswer strict = ReadStrictAnswer(mended, settings);
    if (strict.kind == TypedAnswer::Kind::Decimal || strict.kind == TypedAnswer::Kind::Form) {
      strict.slip = "прочетено " + mended + said;
      return strict;
    }
  }
  // What cannot be read without a guess is said, to be typed again.
  const std::string& point = settings.decimalSeparator;
  if (point == "." && HasDigitsAround(mended, ',')) {
    std::string suggested = mended;
    for (char& c : suggested) {
      if (c == ',') c = '.';
    }
    TypedAnswer answer = ReadStrictAnswer(text, settings);
    answer.problem = "Тук десетичният знак е " + DecimalSignName(point);
    if (ReadStrictAnswer(suggested, settings).kind != TypedAnswer::Kind::Malformed) {
      answer.problem += ": " + suggested;
    }
    answer.problem += ".";
    return answer;
  }
  if (JoinsDigits(mended)) {
    TypedAnswer answer = ReadStrictAnswer(text, settings);
    answer.problem = "Между цифрите има интервал: напишете числото без него.";
    return answer;
  }
  return std::nullopt;
}

}  // namespace rt
