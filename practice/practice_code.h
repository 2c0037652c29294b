#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "practice/code_characters.h"

namespace rt {

// What a task set asks: which rows of the pair list its tasks use, whether
// they are easy, and how many there are.
struct PracticeOptions {
  static constexpr std::uint32_t kAllPairs = 0x7FFF;  // bit n: row n of the pair list
  static constexpr int kMaxCount = 16;
  std::uint32_t pairMask = kAllPairs;
  // Easy tasks give two whole numbers, so that the first square root of
  // the solution is of a whole number.
  bool easy = false;
  int count = 6;  // 1 to kMaxCount
  // Whether a task may have no triangle („няма такъв триъгълник“ is then
  // its answer), as in one task in eight of the rows that can have none.
  bool noTriangleTasks = true;
};

// A task set: its options and which of the sets with those options it is.
// Its code holds all of it, so a code written on the board
// gives every student the teacher's tasks.
struct PracticeSet {
  static constexpr std::uint32_t kVariants = 1024;
  std::uint32_t variant = 0;  // 0 to kVariants − 1
  PracticeOptions options;
};

// The code of a set: its 30 bits (variant, rows, easy, count) mixed by a
// bijection, so that sets that differ a little get codes that differ
// everywhere, and written five bits to a character; then a character of the
// options that the 30 bits do not hold (a set with every task a triangle);
// then a check character, so that a mistyped code is named rather than
// opened as another set ("9SVZUC2X").
inline constexpr int kPracticeCodeLength = 8;
std::string PracticeCodeOf(const PracticeSet& set);

// The codes made before the check character: the six characters of the
// bits, and a seventh for a set with every task a triangle. They keep
// opening their sets, and a result code begins with them.
inline constexpr int kOlderCodeLength = 6;
inline constexpr int kLongOlderCodeLength = 7;
std::string OlderPracticeCodeOf(const PracticeSet& set);

// Why a text is no set's code.
enum class PracticeCodeProblem {
  None,
  Empty,
  Character,  // a character outside the code's alphabet
  Length,     // neither eight characters nor an older code's six or seven
  Mistyped,   // the check character does not agree: a character wrong or two swapped
  NoSet,      // the checks agree, but what it holds is no set
};

struct PracticeCodeReading {
  std::optional<PracticeSet> set;
  bool older = false;  // an older code, which has no check character
  PracticeCodeProblem problem = PracticeCodeProblem::None;
  std::string character;   // for Character: the first one outside the alphabet, as typed
  std::size_t length = 0;  // the code's characters read, for Length
};

// Reads a set's code in either case, its dashes and blanks ignored, and the
// Cyrillic look-alikes of its letters taken for them, as result codes are.
PracticeCodeReading ReadPracticeCode(std::string_view text);

// The set of a code, new or older; nullopt for a text that is no code.
std::optional<PracticeSet> PracticeSetOfCode(std::string_view code);

// What the reader of a code is told: why it is no code, or, for an older
// code, that it cannot be checked and which code the set has now; empty for
// a code that is all right.
std::string PracticeCodeProblemText(const PracticeCodeReading& reading);

// The rows named by a list such as "a,c,c,hc" or "a,c; c,hc": the symbols
// taken two by two, in either order ("c,a" is a,c); nullopt when a symbol
// is unknown, one is left over, or a pair is not a row.
std::optional<std::uint32_t> PairMaskOfList(std::string_view list);

// The set beside it on a printed worksheet, variant B of A: the same
// options, the variant half the range away (and back again).
PracticeSet WorksheetPartnerOf(const PracticeSet& set);

// Whether a set can be made at all: at least one row, and 1 to kMaxCount tasks.
bool IsValidPracticeOptions(const PracticeOptions& options);

}  // namespace rt
