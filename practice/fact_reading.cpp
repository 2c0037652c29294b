#include "practice/fact_reading.h"

#include <array>
#include <optional>
#include <utility>

namespace rt {
namespace {

constexpr std::string_view kExample = "(например a=3, S=24, alpha=30, sin(alpha)=3/5, a:b=3:4, c-a=2)";

std::optional<Quantity> LengthNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Quantity>, 9> kNames = {{
      {"a", Quantity::A},
      {"b", Quantity::B},
      {"c", Quantity::C},
      {"hc", Quantity::Hc},
      {"a1", Quantity::A1},
      {"b1", Quantity::B1},
      {"h_c", Quantity::Hc},
      {"a₁", Quantity::A1},
      {"b₁", Quantity::B1},
  }};
  for (const auto& [text, q] : kNames) {
    if (name == text) return q;
  }
  return std::nullopt;
}

// "alpha", "α", "beta", "β": whether of β; none for another name.
std::optional<bool> AngleNamed(std::string_view name) {
  if (name == "alpha" || name == "α") return false;
  if (name == "beta" || name == "β") return true;
  return std::nullopt;
}

// A name written without blanks.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\t') out += c;
  }
  return out;
}

std::optional<Fact> FactNamed(std::string_view name) {
  if (const auto q = LengthNamed(name)) return Fact{FactKind::Length, *q};
  if (const auto beta = AngleNamed(name)) return Fact{FactKind::Angle, Quantity::A, Quantity::A, *beta};
  if (name == "S") return Fact{FactKind::Area};
  if (name == "P") return Fact{FactKind::Perimeter};
  if (name == "mc" || name == "m_c") return Fact{FactKind::Median};
  if (name == "r") return Fact{FactKind::Inradius};
  if (name == "R") return Fact{FactKind::Circumradius};
  static constexpr std::array<std::pair<std::string_view, FactKind>, 4> kFunctions = {{
      {"sin", FactKind::Sine},
      {"cos", FactKind::Cosine},
      {"tg", FactKind::Tangent},
      {"tan", FactKind::Tangent},
  }};
  for (const auto& [function, kind] : kFunctions) {
    if (!name.starts_with(function)) continue;
    std::string_view angle = name.substr(function.size());
    if (angle.size() >= 2 && angle.front() == '(' && angle.back() == ')')
      angle = angle.substr(1, angle.size() - 2);
    if (const auto beta = AngleNamed(angle)) return Fact{kind, Quantity::A, Quantity::A, *beta};
  }
  // Two lengths with ":", "+", "-" or "−" between them.
  static constexpr std::array<std::pair<std::string_view, FactKind>, 4> kJoins = {{
      {":", FactKind::Ratio},
      {"+", FactKind::Sum},
      {"-", FactKind::Difference},
      {"−", FactKind::Difference},
  }};
  for (const auto& [join, kind] : kJoins) {
    const std::size_t at = name.find(join);
    if (at == std::string_view::npos) continue;
    const auto first = LengthNamed(name.substr(0, at));
    const auto second = LengthNamed(name.substr(at + join.size()));
    if (first && second && *first != *second) return Fact{kind, *first, *second};
  }
  return std::nullopt;
}

FactReading Problem(std::string text) {
  FactReading reading;
  reading.problem = std::move(text);
  return reading;
}

}  // namespace

FactReading ReadFact(std::string_view text, const RegionalSettings& settings) {
  const std::string quoted = "„" + std::string(text) + "“";
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    return Problem("Даденото " + quoted + " не е във вида ИМЕ=СТОЙНОСТ " + std::string(kExample) + ".");
  }
  const std::string name = WithoutBlanks(text.substr(0, equals));
  const std::optional<Fact> fact = FactNamed(name);
  if (!fact) {
    return Problem("Непознато дадено „" + name +
                   "“: дължина (a, b, c, hc, a1, b1), S, P, alpha, beta, sin/cos/tg на ъгъл, mc, r, R, "
                   "отношение, сбор или разлика на две дължини " +
                   std::string(kExample) + ".");
  }
  std::string_view value = TrimmedAnswer(text.substr(equals + 1));
  if (fact->kind == FactKind::Angle && value.ends_with("°"))
    value.remove_suffix(std::string_view("°").size());
  // A ratio's value "3:4" reads as the fraction it is.
  const TypedAnswer read = ReadStrictAnswer(value, settings);
  if (read.kind != TypedAnswer::Kind::Decimal && read.kind != TypedAnswer::Kind::Form) {
    const std::string why = read.problem.empty() ? "" : " " + read.problem;
    return Problem("Стойността на " + FactName(*fact) + " в " + quoted + " не е число." + why);
  }
  FactReading reading;
  reading.ok = true;
  reading.given = {*fact, read, std::string(text)};
  return reading;
}

FactValue ValueOfFact(const GivenFact& given) {
  FactValue value{given.value.value, given.value.surd};
  if (given.value.kind == TypedAnswer::Kind::Decimal) value.exact = Surd::Of(given.value.value.ToRational());
  return value;
}

}  // namespace rt
