#include "practice/code_characters.h"

#include <cctype>
#include <utility>

#include "runtime/utf8.h"

namespace rt {
namespace {

// The Latin letter that a Cyrillic one looks like, in either case; 0 for
// none.
char LatinLookAlike(char32_t letter) {
  static constexpr std::array<std::pair<char32_t, char>, 11> kLookAlikes = {{
      {U'А', 'A'},
      {U'В', 'B'},
      {U'Е', 'E'},
      {U'К', 'K'},
      {U'М', 'M'},
      {U'Н', 'H'},
      {U'Р', 'P'},
      {U'С', 'C'},
      {U'Т', 'T'},
      {U'У', 'Y'},
      {U'Х', 'X'},
  }};
  const char32_t upper = letter >= U'а' && letter <= U'я' ? letter - (U'а' - U'А') : letter;
  for (const auto& [cyrillic, latin] : kLookAlikes) {
    if (cyrillic == upper) return latin;
  }
  return 0;
}

}  // namespace

CodeCharacters CodeCharactersOf(std::string_view text) {
  CodeCharacters read;
  for (std::size_t at = 0; at < text.size();) {
    const auto [character, point] = utf8::CharacterAt(text, at);
    at += character.size();
    // A dash of any kind, as a word processor or a phone may turn it.
    const bool dash = point == '-' || (point >= 0x2010 && point <= 0x2015) || point == 0x2212;
    if (dash || (point < 0x80 && std::isspace(static_cast<int>(point)))) continue;
    const char latin =
        point < 0x80 ? static_cast<char>(std::toupper(static_cast<int>(point))) : LatinLookAlike(point);
    if (latin == 0 || kPracticeCodeAlphabet.find(latin) == std::string_view::npos) {
      read.stranger = character;
      return read;
    }
    read.code += latin;
  }
  return read;
}

std::vector<unsigned> CodeSymbolsOf(std::string_view code) {
  std::vector<unsigned> symbols;
  for (const char c : code) symbols.push_back(static_cast<unsigned>(kPracticeCodeAlphabet.find(c)));
  return symbols;
}

std::string StrangerCharacterText(std::string_view stranger) {
  return "Знакът „" + std::string(stranger) +
         "“ не е от кода: в него има само цифрите 2–9 и буквите A–Z без I и O.";
}

}  // namespace rt
