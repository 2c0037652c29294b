#include "messages/quoted_text.h"

#include "runtime/utf8.h"

namespace rt {

std::string ShortenedText(std::string_view text, std::size_t mostCharacters) {
  const std::string_view shown = utf8::FirstCharacters(text, mostCharacters);
  return shown.size() < text.size() ? std::string(shown) + "…" : std::string(text);
}

std::string QuotedText(std::string_view text, std::size_t mostCharacters) {
  return "„" + ShortenedText(text, mostCharacters) + "“";
}

}  // namespace rt
