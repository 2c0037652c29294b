#include "practice/result_code.h"

#include <array>
#include <cstdint>
#include <utility>

namespace rt {
namespace {

constexpr int kBitsPerTask = 6;  // the outcome (2) and the first mistake (4)
constexpr unsigned kWireNumbers = 16;
constexpr int kCheckLength = 2;
constexpr int kGroup = 4;

// The number each mistake is written with. A mistake added later takes the
// next free number; a number once given keeps its mistake for good, so that
// every code handed in reads the same in every later version.
constexpr std::array<std::pair<MistakeTag, unsigned>, 11> kWireNumberOfTag = {{
    {MistakeTag::None, 0},
    {MistakeTag::SwappedProjection, 1},
    {MistakeTag::HypotenuseAsLeg, 2},
    {MistakeTag::NoRoot, 3},
    {MistakeTag::AltitudeWithoutC, 4},
    {MistakeTag::SumForRoot, 5},
    {MistakeTag::OtherLength, 6},
    {MistakeTag::OtherRoot, 7},
    {MistakeTag::EarlyRounding, 8},
    {MistakeTag::Truncated, 9},
    {MistakeTag::DecimalSlip, 10},
}};

unsigned WireNumberOf(MistakeTag tag) {
  for (const auto& [known, number] : kWireNumberOfTag) {
    if (known == tag) return number;
  }
  return 0;
}

std::optional<MistakeTag> TagOfWireNumber(unsigned number) {
  for (const auto& [tag, known] : kWireNumberOfTag) {
    if (known == number) return tag;
  }
  return std::nullopt;
}

// The character after the set's six: the format's version, twice, plus one
// for a set with every task a triangle. Codes made before it have none, or
// the older set code's seventh character (1), so 2 and 3 are version 1.
constexpr unsigned kVersion = 1;
constexpr unsigned kOlderEveryTaskATriangle = 1;
constexpr unsigned MarkOf(unsigned version, bool everyTaskATriangle) {
  return 2 * version + (everyTaskATriangle ? 1U : 0U);
}

constexpr const CodeField& kField = kCodeField;

// The syndromes Σ cᵢ·αⁱ and Σ cᵢ·α²ⁱ.
std::array<unsigned, 2> Syndromes(const std::vector<unsigned>& symbols) {
  std::array<unsigned, 2> s{};
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    s[0] ^= kField.Mul(symbols[i], kField.Power(static_cast<int>(i)));
    s[1] ^= kField.Mul(symbols[i], kField.Power(2 * static_cast<int>(i)));
  }
  return s;
}

// The two check characters at positions k and k + 1 that cancel the
// syndromes of the k characters before them (Cramer's rule in GF(32)).
void AppendCheck(std::vector<unsigned>& symbols) {
  const int k = static_cast<int>(symbols.size());
  const auto [a, b] = Syndromes(symbols);
  const unsigned p = kField.Power(k);
  const unsigned q = kField.Power(k + 1);
  const unsigned p2 = kField.Power(2 * k);
  const unsigned q2 = kField.Power(2 * k + 2);
  const unsigned determinant = kField.Mul(p, q2) ^ kField.Mul(q, p2);
  symbols.push_back(kField.Div(kField.Mul(a, q2) ^ kField.Mul(b, q), determinant));
  symbols.push_back(kField.Div(kField.Mul(p, b) ^ kField.Mul(p2, a), determinant));
}

int PayloadLength(int count) { return (count * kBitsPerTask + 4) / 5; }

}  // namespace

std::string_view TaskOutcomeName(TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::Alone: return "alone";
    case TaskOutcome::Mistakes: return "mistakes";
    case TaskOutcome::Hints: return "hints";
    case TaskOutcome::None: return "none";
  }
  return "none";
}

std::optional<TaskOutcome> TaskOutcomeOfName(std::string_view name) {
  for (const TaskOutcome outcome :
       {TaskOutcome::Alone, TaskOutcome::Mistakes, TaskOutcome::Hints, TaskOutcome::None}) {
    if (TaskOutcomeName(outcome) == name) return outcome;
  }
  return std::nullopt;
}

std::string TaskResultItem(const TaskResult& result) {
  std::string item(TaskOutcomeName(result.outcome));
  if (result.firstMistake != MistakeTag::None) item += ":" + std::string(MistakeTagName(result.firstMistake));
  return item;
}

std::optional<TaskResult> TaskResultOfItem(std::string_view item) {
  const std::size_t colon = item.find(':');
  const auto outcome = TaskOutcomeOfName(item.substr(0, colon));
  if (!outcome) return std::nullopt;
  TaskResult result{*outcome, MistakeTag::None};
  if (colon != std::string_view::npos) {
    const auto tag = MistakeTagOfName(item.substr(colon + 1));
    if (!tag || *tag == MistakeTag::None || *outcome == TaskOutcome::Alone) return std::nullopt;
    result.firstMistake = *tag;
  }
  return result;
}

std::string ResultCodeOf(const PracticeResult& result) {
  if (!IsValidPracticeOptions(result.set.options) ||
      result.tasks.size() != static_cast<std::size_t>(result.set.options.count)) {
    return {};
  }
  std::string set = OlderPracticeCodeOf(result.set).substr(0, kOlderCodeLength);
  set += kPracticeCodeAlphabet[MarkOf(kVersion, !result.set.options.noTriangleTasks)];
  std::vector<unsigned> symbols = CodeSymbolsOf(set);
  unsigned buffer = 0;
  int buffered = 0;
  for (const TaskResult& task : result.tasks) {
    buffer = (buffer << 2U) | static_cast<unsigned>(task.outcome);
    buffer = (buffer << 4U) | WireNumberOf(task.firstMistake);
    buffered += kBitsPerTask;
    while (buffered >= 5) {
      buffered -= 5;
      symbols.push_back((buffer >> static_cast<unsigned>(buffered)) & 31U);
    }
  }
  if (buffered > 0) symbols.push_back((buffer << static_cast<unsigned>(5 - buffered)) & 31U);
  AppendCheck(symbols);
  std::string code = set;
  for (std::size_t i = set.size(); i < symbols.size(); ++i) {
    if ((i - set.size()) % kGroup == 0) code += '-';
    code += kPracticeCodeAlphabet[symbols[i]];
  }
  return code;
}

namespace {

// The reading of a code in the code's characters.
ResultCodeReading ReadCharacters(const std::string& code) {
  ResultCodeReading reading;
  if (code.empty()) {
    reading.problem = ResultCodeProblem::Empty;
    return reading;
  }
  // The set's six characters hold its count, and so the payload's length;
  // the whole length then tells whether a seventh character follows them.
  std::optional<PracticeSet> set;
  if (code.size() >= static_cast<std::size_t>(kOlderCodeLength)) {
    set = PracticeSetOfCode(std::string_view(code).substr(0, kOlderCodeLength));
  }
  if (!set) {
    reading.problem = ResultCodeProblem::NoSet;
    return reading;
  }
  const std::vector<unsigned> symbols = CodeSymbolsOf(code);
  const bool checked =
      code.size() <= kLongestCheckedCode && Syndromes(symbols) == std::array<unsigned, 2>{0, 0};
  const int count = set->options.count;
  const std::size_t shortLength = static_cast<std::size_t>(kOlderCodeLength) +
                                  static_cast<std::size_t>(PayloadLength(count)) + std::size_t{kCheckLength};
  const unsigned mark = code.size() > shortLength ? symbols[kOlderCodeLength] : 0U;
  if (checked && mark >= MarkOf(kVersion + 1, false)) {
    // A later format: its length and payload are its own.
    reading.problem = ResultCodeProblem::Newer;
    return reading;
  }
  const bool known =
      code.size() == shortLength ||
      (code.size() == shortLength + 1 && mark >= kOlderEveryTaskATriangle && mark <= MarkOf(kVersion, true));
  if (!known || code.size() > kLongestCheckedCode) {
    reading.problem = ResultCodeProblem::Length;
    return reading;
  }
  if (!checked) {
    // Without a seventh character, a code from before it with a slip, or
    // a code of today with a character left out: the slip is looked for.
    reading.problem = code.size() == shortLength ? ResultCodeProblem::Length : ResultCodeProblem::Mistyped;
    return reading;
  }
  const std::size_t setLength = code.size() - static_cast<std::size_t>(PayloadLength(count) + kCheckLength);
  set->options.noTriangleTasks = mark != kOlderEveryTaskATriangle && mark != MarkOf(kVersion, true);
  PracticeResult result;
  result.set = *set;
  unsigned buffer = 0;
  int buffered = 0;
  std::size_t next = setLength;
  const std::size_t payloadEnd = code.size() - kCheckLength;
  bool newerMistake = false;
  for (int task = 0; task < count; ++task) {
    while (buffered < kBitsPerTask) {
      buffer = (buffer << 5U) | symbols[next++];
      buffered += 5;
    }
    buffered -= kBitsPerTask;
    const unsigned bits = (buffer >> static_cast<unsigned>(buffered)) & 63U;
    const unsigned number = bits % kWireNumbers;
    const auto outcome = static_cast<TaskOutcome>(bits / kWireNumbers);
    const std::optional<MistakeTag> tag = TagOfWireNumber(number);
    // A task solved alone has no mistake.
    if (outcome == TaskOutcome::Alone && number != 0) {
      reading.problem = ResultCodeProblem::Content;
      return reading;
    }
    // A number this version does not know is a mistake named by a later one.
    newerMistake = newerMistake || !tag;
    result.tasks.push_back({outcome, tag.value_or(MistakeTag::None)});
  }
  // The bits after the last task are zero.
  if (next != payloadEnd || (buffer & ((1U << static_cast<unsigned>(buffered)) - 1U)) != 0) {
    reading.problem = ResultCodeProblem::Content;
    return reading;
  }
  if (newerMistake) {
    reading.problem = ResultCodeProblem::Newer;
    return reading;
  }
  reading.result = std::move(result);
  return reading;
}

// Whether the code would be a result code but for one character mistyped
// or two neighbours swapped: then that is what the reader is told, even
// where the mistake falls in the set's part and makes the code look too
// short or too long for its set.
bool OneSlipFromACode(const std::string& code) {
  if (code.size() > kLongestCheckedCode) return false;
  const std::vector<unsigned> symbols = CodeSymbolsOf(code);
  const auto [s1, s2] = Syndromes(symbols);
  if (s1 != 0 && s2 != 0) {
    // One wrong character e at place i: s1 = e·αⁱ and s2 = e·α²ⁱ.
    const auto place = static_cast<std::size_t>(kField.log[kField.Div(s2, s1)]);
    if (place < code.size()) {
      std::string fixed = code;
      const unsigned error = kField.Div(kField.Mul(s1, s1), s2);
      fixed[place] = kPracticeCodeAlphabet[symbols[place] ^ error];
      if (ReadCharacters(fixed).result) return true;
    }
  }
  for (std::size_t i = 0; i + 1 < code.size(); ++i) {
    std::string swapped = code;
    std::swap(swapped[i], swapped[i + 1]);
    if (ReadCharacters(swapped).result) return true;
  }
  return false;
}

}  // namespace

ResultCodeReading ReadResultCode(std::string_view text) {
  const CodeCharacters read = CodeCharactersOf(text);
  if (!read.stranger.empty()) {
    ResultCodeReading reading;
    reading.problem = ResultCodeProblem::Character;
    reading.character = read.stranger;
    return reading;
  }
  ResultCodeReading reading = ReadCharacters(read.code);
  if ((reading.problem == ResultCodeProblem::NoSet || reading.problem == ResultCodeProblem::Length) &&
      OneSlipFromACode(read.code)) {
    reading.problem = ResultCodeProblem::Mistyped;
  }
  return reading;
}

std::string ResultCodeProblemText(const ResultCodeReading& reading) {
  switch (reading.problem) {
    case ResultCodeProblem::None: return {};
    case ResultCodeProblem::Empty: return "Няма код.";
    case ResultCodeProblem::Character: return StrangerCharacterText(reading.character);
    case ResultCodeProblem::NoSet: return "Кодът не започва с код на упражнение.";
    case ResultCodeProblem::Length:
      return "Кодът е по-къс или по-дълъг, отколкото е за своя набор: преписан е непълно.";
    case ResultCodeProblem::Mistyped:
      return "Кодът е преписан грешно: знак е сбъркан или два знака са разменени.";
    case ResultCodeProblem::Content: return "Кодът не е резултат от програмата.";
    case ResultCodeProblem::Newer:
      return "Кодът е от по-нова версия на програмата и тази версия не може да го прочете.";
  }
  return {};
}

}  // namespace rt
