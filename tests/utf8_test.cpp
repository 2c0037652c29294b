#include "runtime/utf8.h"

#include <gtest/gtest.h>

namespace rt::utf8 {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0U);
  EXPECT_EQ(CharacterCount("5√2"), 3U);               // √ takes three bytes
  EXPECT_EQ(CharacterCount("a₁ − b₁"), 7U);           // subscripts and the minus sign
  EXPECT_EQ(CharacterCount("Проверка"), 8U);          // two bytes each
  EXPECT_EQ(CharacterCount("\xF0\x9F\x93\x90"), 1U);  // 📐, four bytes
}

TEST(Utf8, CutsAfterWholeCharacters) {
  EXPECT_EQ(FirstCharacters("√√√", 2), "√√");
  EXPECT_EQ(FirstCharacters("√√√", 3), "√√√");
  EXPECT_EQ(FirstCharacters("√√√", 4), "√√√");
  EXPECT_EQ(FirstCharacters("абв", 0), "");
  EXPECT_EQ(FirstCharacters("a√b", 1), "a");
  EXPECT_EQ(FirstCharacters("a√b", 2), "a√");
}

TEST(Utf8, ReadsTheCharacterAtAPlace) {
  struct Case {
    std::string_view text;
    std::size_t at;
    std::string_view bytes;
    char32_t point;
  };
  const Case cases[] = {
      {"a", 0, "a", U'a'},
      {"жA", 0, "ж", 0x436},   // Cyrillic small zhe
      {"x−", 1, "−", 0x2212},  // the minus sign
      {"\xF0\x9F\x93\x90", 0, "\xF0\x9F\x93\x90", 0x1F4D0},
      {"\xD0", 0, "\xD0", 0xD0},  // cut short: a lone byte
      {"\xE2\x88"
       "a",
       0, "\xE2", 0xE2},          // broken: a lone byte
      {"\x80", 0, "\x80", 0x80},  // a stray continuation byte
  };
  for (const Case& c : cases) {
    const Character read = CharacterAt(c.text, c.at);
    EXPECT_EQ(read.bytes, c.bytes) << c.text;
    EXPECT_EQ(read.point, c.point) << c.text;
  }
}

}  // namespace
}  // namespace rt::utf8
