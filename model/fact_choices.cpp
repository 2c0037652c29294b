#include "model/fact_choices.h"

#include <array>

#include "model/quantity.h"

namespace rt {
namespace {

// The lengths as the tool names them and as a student reads them.
constexpr std::size_t kLengths = kQuantityCount;
constexpr std::array<const char*, kLengths> kToolNames = {"a", "b", "c", "hc", "a1", "b1"};
constexpr std::array<const char*, kLengths> kReadNames = {"a", "b", "c", "hc", "a₁", "b₁"};

std::vector<FactChoice> MakeChoices() {
  std::vector<FactChoice> choices = {
      {"a", "катет a", "Дължини"},
      {"b", "катет b", "Дължини"},
      {"c", "хипотенуза c", "Дължини"},
      {"hc", "височина към хипотенузата hc", "Дължини"},
      {"a1", "проекция a₁ на катета a", "Дължини"},
      {"b1", "проекция b₁ на катета b", "Дължини"},
      {"S", "лице S", "Лице и периметър"},
      {"P", "периметър P", "Лице и периметър"},
      {"alpha", "ъгъл α (срещу a), в градуси", "Ъгли"},
      {"beta", "ъгъл β (срещу b), в градуси", "Ъгли"},
      {"sin(alpha)", "sin α", "Ъгли"},
      {"cos(alpha)", "cos α", "Ъгли"},
      {"tg(alpha)", "tg α", "Ъгли"},
      {"sin(beta)", "sin β", "Ъгли"},
      {"cos(beta)", "cos β", "Ъгли"},
      {"tg(beta)", "tg β", "Ъгли"},
      {"mc", "медиана към хипотенузата mc", "Медиана и радиуси"},
      {"r", "радиус r на вписаната окръжност", "Медиана и радиуси"},
      {"R", "радиус R на описаната окръжност", "Медиана и радиуси"},
  };
  for (std::size_t x = 0; x < kLengths; ++x) {
    for (std::size_t y = 0; y < kLengths; ++y) {
      if (x == y) continue;
      choices.push_back({std::string(kToolNames[x]) + ":" + kToolNames[y],
                         std::string("отношение ") + kReadNames[x] + " : " + kReadNames[y], "Отношения"});
    }
  }
  for (std::size_t x = 0; x < kLengths; ++x) {
    for (std::size_t y = x + 1; y < kLengths; ++y) {
      choices.push_back({std::string(kToolNames[x]) + "+" + kToolNames[y],
                         std::string("сбор ") + kReadNames[x] + " + " + kReadNames[y], "Сборове"});
    }
  }
  for (std::size_t x = 0; x < kLengths; ++x) {
    for (std::size_t y = 0; y < kLengths; ++y) {
      if (x == y) continue;
      choices.push_back({std::string(kToolNames[x]) + "-" + kToolNames[y],
                         std::string("разлика ") + kReadNames[x] + " − " + kReadNames[y], "Разлики"});
    }
  }
  return choices;
}

}  // namespace

const std::vector<FactChoice>& FactChoices() {
  static const std::vector<FactChoice> choices = MakeChoices();
  return choices;
}

}  // namespace rt
