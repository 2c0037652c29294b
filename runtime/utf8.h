#pragma once

#include <cstddef>
#include <string_view>

namespace rt::utf8 {

// A byte that continues a character begun before it.
constexpr bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// The characters of a UTF-8 text, as a reader counts them.
constexpr std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// The first `count` characters of a text, or all of it.
constexpr std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(text[i]) && characters++ == count) return text.substr(0, i);
  }
  return text;
}

struct Character {
  std::string_view bytes;
  char32_t point{};
};

// The character that begins at `at`: a lone byte, with its value as the
// point, where the bytes there are no whole character.
constexpr Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) return {text.substr(at, 1), lead};
  char32_t point = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[at + i])) return {text.substr(at, 1), lead};
    point = (point << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  }
  return {text.substr(at, length), point};
}

}  // namespace rt::utf8
