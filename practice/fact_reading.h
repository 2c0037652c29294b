#pragma once

#include <string>
#include <string_view>

#include "model/facts.h"
#include "practice/typed_answer.h"
#include "runtime/regional_settings.h"
#include "solution/fact_triangle.h"

namespace rt {

// A fact as a task gives it: what is given, and its value as read.
struct GivenFact {
  Fact fact;
  TypedAnswer value;  // a decimal or an exact form
  std::string text;   // as typed, for the messages
};

struct FactReading {
  bool ok = false;
  GivenFact given;
  std::string problem;  // why the text is no fact, where it is none
};

// Reads "NAME=VALUE": a length (a, b, c, hc, a1, b1), S, P, an angle
// (alpha, beta, α, β, in degrees, a "°" allowed), sin/cos/tg (also tan) of
// an angle, a ratio "a:b", a sum "a+b" or a difference "c-a" of two of the
// six lengths, mc, r or R. The value is a decimal in the regional decimal
// sign or a point, a fraction or an exact form ("5√2", "3/5", "√3/2"); a
// ratio's value may also be written "3:4".
FactReading ReadFact(std::string_view text, const RegionalSettings& settings);

// The value as the solver takes it: a decimal exactly, a form exactly where
// the exact arithmetic holds it.
FactValue ValueOfFact(const GivenFact& given);

}  // namespace rt
