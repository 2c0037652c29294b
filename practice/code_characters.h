#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The characters of the program's codes: no 0, O, 1, I or l, which are misread.
inline constexpr std::string_view kPracticeCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// GF(32), the field of the codes' characters, from the primitive polynomial
// x⁵ + x² + 1. Check characters that make Σ cᵢ·αⁱ vanish see any one
// character changed and any two different characters swapped, since the
// powers αⁱ of a code of at most 31 characters differ.
struct CodeField {
  std::array<std::uint8_t, 62> exp{};
  std::array<int, 32> log{};
  constexpr CodeField() {
    unsigned x = 1;
    for (std::size_t i = 0; i < 31; ++i) {
      exp[i] = static_cast<std::uint8_t>(x);
      exp[i + 31] = static_cast<std::uint8_t>(x);
      log[x] = static_cast<int>(i);
      x <<= 1U;
      if ((x & 32U) != 0) x ^= 0x25U;
    }
  }
  constexpr unsigned Mul(unsigned a, unsigned b) const {
    if (a == 0 || b == 0) return 0;
    return exp[static_cast<std::size_t>(log[a]) + static_cast<std::size_t>(log[b])];
  }
  constexpr unsigned Div(unsigned a, unsigned b) const {  // b ≠ 0
    if (a == 0) return 0;
    const int index = (log[a] - log[b] + 31) % 31;
    return exp[static_cast<std::size_t>(index)];
  }
  constexpr unsigned Power(int n) const { return exp[static_cast<std::size_t>(n % 31)]; }
};
inline constexpr CodeField kCodeField;
inline constexpr std::size_t kLongestCheckedCode = 31;

// A typed code as the code's characters: in capitals, its dashes (any of
// them: -, ‐, –, —, −) and blanks dropped, and the Cyrillic letters that look like the code's Latin ones
// (А, В, Е, К, М, Н, Р, С, Т, У, Х, typed on a Bulgarian keyboard) taken
// for them. `stranger` is the first character that is none of the code's,
// as typed; `code` then holds what came before it.
struct CodeCharacters {
  std::string code;
  std::string stranger;
};
CodeCharacters CodeCharactersOf(std::string_view text);

// The characters' places in the alphabet (each must be in it).
std::vector<unsigned> CodeSymbolsOf(std::string_view code);

// What a student or a teacher is told of a character outside the codes.
std::string StrangerCharacterText(std::string_view stranger);

}  // namespace rt
