#pragma once

#include <optional>
#include <string_view>

#include "practice/typed_answer.h"
#include "runtime/regional_settings.h"

namespace rt {

// An answer that the strict reading does not take, read as the student
// meant it where a slip of writing is all that stands in the way, with a
// note of what was read: units („4,47 см“), a full stop at the end
// („4,472.“), a blank at the decimal sign („4, 47“), a periodic decimal
// („96,(3)“, exactly 289/3), a mixed number („96 1/3“). These count as the
// value. Where the text cannot be read without a guess — a decimal comma
// where the decimal sign is a point, blanks between digits — it stays
// malformed with a sentence that says how to write it. Nullopt where no
// slip explains the text. A periodic decimal is taken here before the
// strict reading, which would read „0,1(6)“ as a product.
std::optional<TypedAnswer> ReadPeriodicDecimal(std::string_view text, const RegionalSettings& settings);
std::optional<TypedAnswer> ReadAnswerWithSlip(std::string_view text, const RegionalSettings& settings);

}  // namespace rt
