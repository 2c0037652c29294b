// The teacher's table from the lines that students hand over: a name and a
// result code a line, in whatever form a class pastes them; every line
// either a row of the table or a note that says why it is not.

#include "practice/class_results.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "practice/practice_code.h"
#include "practice/practice_tasks.h"

namespace rt {
namespace {

PracticeSet Set9SVZUC() { return *PracticeSetOfCode("9SVZUC"); }  // 3 tasks: a,c; c,hc; a,c

std::string CodeOf(const PracticeSet& set, std::vector<TaskResult> tasks) {
  return ResultCodeOf({set, std::move(tasks)});
}

constexpr TaskResult kAlone{TaskOutcome::Alone, MistakeTag::None};
constexpr TaskResult kHints{TaskOutcome::Hints, MistakeTag::None};
constexpr TaskResult kNone{TaskOutcome::None, MistakeTag::None};
constexpr TaskResult Mistake(MistakeTag tag) { return {TaskOutcome::Mistakes, tag}; }

std::vector<std::string> NotesOf(const ClassResults& results) {
  std::vector<std::string> notes;
  for (const LineNote& note : results.notes) notes.push_back(note.text);
  return notes;
}

std::string WithDashes(const std::string& code, const std::string& dash) {
  std::string text;
  for (const char c : code) text += c == '-' ? dash : std::string(1, c);
  return text;
}

TEST(ClassResults, ReadsANameAndACodeInTheFormsAClassPastesThem) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, Mistake(MistakeTag::SwappedProjection), kNone});
  const std::string grouped_with_blanks = [&code] {
    std::string text = code;
    for (char& c : text) c = c == '-' ? ' ' : c;
    return text;
  }();
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"Иван Петров " + code, "Иван Петров"},
      {"Мария\t" + code, "Мария"},
      {"Ana, " + code, "Ana"},  // a name that reads like the code's letters
      {"  " + code + "  ", ""},
      {"12 " + grouped_with_blanks, "12"},
      {grouped_with_blanks, ""},  // no name: the code's groups from the first word on
      {"ANA: " + std::string("9svzuc") + code.substr(6), "ANA"},
      {"Иван Иванов; " + code, "Иван Иванов"},
      // The name after the code, a full stop after it, dashes of any kind.
      {code + " Иван Петров", "Иван Петров"},
      {code + " – Ana", "Ana"},
      {code + ", 7б", "7б"},
      {"Иван " + code + ".", "Иван"},
      {"Петров И. " + code, "Петров И."},
      {"Иван " + WithDashes(code, "–"), "Иван"},
      {"Иван " + WithDashes(code, "—") + "!", "Иван"},
  };
  for (const auto& [line, name] : lines) {
    const ClassResults results = ReadClassResults(set, line);
    ASSERT_EQ(results.students.size(), 1U) << line << (results.notes.empty() ? "" : results.notes[0].text);
    EXPECT_EQ(results.students[0].name, name) << line;
    EXPECT_EQ(results.students[0].tasks,
              (std::vector<TaskResult>{kAlone, Mistake(MistakeTag::SwappedProjection), kNone}));
    EXPECT_TRUE(results.notes.empty()) << line << ": " << results.notes[0].text;
  }
}

// A worksheet's variants A and B in one table: each student's variant, the
// tasks of the same number taken together, the pairs of each student's own.
TEST(ClassResults, VariantsAAndBShareOneTable) {
  const PracticeSet set = Set9SVZUC();
  const auto partner = PracticeSetOfCode("SDWPPA2H");
  ASSERT_TRUE(partner);
  ASSERT_EQ(partner->variant, (set.variant + 512) % 1024);
  const std::string pasted = "Ана " + CodeOf(set, {kAlone, kHints, kNone}) + "\nБорис " +
                             CodeOf(*partner, {kAlone, kAlone, Mistake(MistakeTag::OtherRoot)}) + "\n";
  const ClassResults results = ReadClassResults(set, pasted);
  EXPECT_TRUE(results.notes.empty());
  ASSERT_EQ(results.students.size(), 2U);
  EXPECT_TRUE(results.bothVariants);
  EXPECT_FALSE(results.students[0].variantB);
  EXPECT_TRUE(results.students[1].variantB);
  EXPECT_EQ(
      ClassResultsTable(results),
      "име\tвариант\t1\t2\t3\nАна\tA\talone\thints\tnone\nБорис\tB\talone\talone\tmistakes:other-root\n");
  const std::string csv = ClassResultsCsv(results);
  EXPECT_NE(csv.find("\"Име\",\"Вариант\",\"Задача 1\""), std::string::npos) << csv;
  EXPECT_NE(csv.find("\"Борис\",\"B\",\"без помощ\""), std::string::npos) << csv;
  EXPECT_NE(csv.find("\"Решили без помощ\",,\"100 %\",\"50 %\",\"0 %\""), std::string::npos) << csv;
  ASSERT_EQ(results.tasks.size(), 3U);
  EXPECT_EQ(results.tasks[0].alone, 2);
  EXPECT_EQ(results.tasks[2].mistakes, 1);
  // Each student's tasks count in the pairs of their own variant: three
  // tasks each, six in all.
  int counted = 0;
  for (const PairSummary& pair : results.pairs) counted += pair.alone + pair.helped + pair.none;
  EXPECT_EQ(counted, 6);
  // The set of the lines: the teacher's when any line is of it or of its B;
  // else the first line's; none when no line reads.
  EXPECT_EQ(PracticeCodeOf(*ClassSetOf(pasted, set)), "9SVZUC2P");
  EXPECT_EQ(PracticeCodeOf(*ClassSetOf("Борис " + CodeOf(*partner, {kAlone, kAlone, kAlone}), set)),
            "9SVZUC2P");
  EXPECT_EQ(PracticeCodeOf(*ClassSetOf("без код\n" + pasted, std::nullopt)), "9SVZUC2P");
  EXPECT_EQ(PracticeCodeOf(*ClassSetOf(pasted, *PracticeSetOfCode("ZZZZZC2Z"))), "9SVZUC2P");
  EXPECT_EQ(PracticeCodeOf(*ClassSetOf("без код", *PracticeSetOfCode("ZZZZZC2Z"))), "ZZZZZC2Z");
  EXPECT_FALSE(ClassSetOf("без код\n9SVZUC-2222-77", std::nullopt));
  // A set of all the pairs: B's tasks take rows that A's do not, and each
  // row is a pair of its own in the summary.
  PracticeSet every = set;
  every.options.pairMask = PracticeOptions::kAllPairs;
  every.options.count = 4;
  const std::vector<TaskResult> four(4, kAlone);
  const ClassResults wide = ReadClassResults(
      every, "Ана " + CodeOf(every, four) + "\nБорис " + CodeOf(WorksheetPartnerOf(every), four));
  ASSERT_TRUE(wide.bothVariants);
  std::set<int> rows;
  int tasks = 0;
  for (const PairSummary& pair : wide.pairs) {
    EXPECT_TRUE(rows.insert(pair.listIndex).second) << "row " << pair.listIndex << " twice";
    tasks += pair.alone;
  }
  EXPECT_EQ(tasks, 8);
  EXPECT_GT(wide.pairs.size(), 4U);  // B's rows beside A's
  // Without a B, no column of variants.
  EXPECT_FALSE(ReadClassResults(set, "Ана " + CodeOf(set, {kAlone, kHints, kNone})).bothVariants);
}

// Many sets one after another, as a teacher opens one class after another:
// the rows kept for earlier sets make room, and every summary counts its
// students' tasks.
TEST(ClassResults, ManySetsOneAfterAnother) {
  for (std::uint32_t variant = 0; variant < 12; ++variant) {
    PracticeSet set = Set9SVZUC();
    set.variant = variant * 37;
    const std::string pasted = "Ана " + CodeOf(set, {kAlone, kHints, kNone}) + "\nБорис " +
                               CodeOf(WorksheetPartnerOf(set), {kAlone, kAlone, kAlone});
    const ClassResults results = ReadClassResults(set, pasted);
    ASSERT_EQ(results.students.size(), 2U) << variant;
    int alone = 0;
    int counted = 0;
    for (const PairSummary& pair : results.pairs) {
      alone += pair.alone;
      counted += pair.alone + pair.helped + pair.none;
    }
    EXPECT_EQ(alone, 4) << variant;
    EXPECT_EQ(counted, 6) << variant;
  }
}

// A wrong letter in the set's part of a code makes another set (or none)
// of it, of another length: it is called mistyped all the same.
TEST(ClassResults, AWrongLetterInTheSetsPartIsAWrongLetter) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, kAlone, kHints});
  for (std::size_t at = 0; at < 6; ++at) {
    for (const char other : std::string("2AZ")) {
      if (code[at] == other) continue;
      std::string typo = code;
      typo[at] = other;
      const ClassResults results = ReadClassResults(set, "Петър " + typo);
      ASSERT_EQ(NotesOf(results),
                (std::vector<std::string>{"Ред 1 („Петър " + typo +
                                          "“): Кодът е преписан грешно: знак е сбъркан или два "
                                          "знака са разменени."}));
    }
  }
}

TEST(ClassResults, NamesEveryLineItLeavesOutAndLosesNone) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, kAlone, kHints});
  std::string typo = code;
  typo[9] = typo[9] == 'Z' ? 'Y' : 'Z';
  std::string swapped = code;
  std::size_t at = 8;
  while (swapped[at] == swapped[at + 1] || swapped[at + 1] == '-') ++at;
  std::swap(swapped[at], swapped[at + 1]);
  PracticeSet other = set;
  other.variant ^= 1;
  const std::string foreign = CodeOf(other, {kAlone, kAlone, kAlone});
  const std::string farewell = "Поздрави, " + std::string(60, 'x');
  const std::string pasted =
      "Здравейте, ето резултатите:\n"
      "\n"
      "Иван " +
      code +
      "\r\n"
      "Петър " +
      typo +
      "\n"
      "Гергана " +
      swapped +
      "\n"
      "Стоян " +
      foreign +
      "\n"
      "иВАН " +
      code +
      "\n"
      "Рая 9SVZUC-0000\n"
      "   \n" +
      farewell + "\nANA " + typo;
  const ClassResults results = ReadClassResults(set, pasted);
  ASSERT_EQ(results.students.size(), 2U);
  EXPECT_EQ(results.students[0].name, "Иван");
  EXPECT_EQ(results.students[0].line, 3);
  EXPECT_EQ(results.students[1].name, "иВАН");
  EXPECT_EQ(results.students[1].line, 7);
  const std::string mistyped = "Кодът е преписан грешно: знак е сбъркан или два знака са разменени.";
  const std::string kZero = "Знакът „0“ не е от кода: в него има само цифрите 2–9 и буквите A–Z без I и O.";
  EXPECT_EQ(NotesOf(results),
            (std::vector<std::string>{
                "Ред 1 („Здравейте, ето резултатите:“) няма код.",
                "Ред 4 („Петър " + typo + "“): " + mistyped,
                "Ред 5 („Гергана " + swapped + "“): " + mistyped,
                "Ред 6 („Стоян " + foreign + "“) е резултат от друг набор, " + PracticeCodeOf(other) +
                    ", не от 9SVZUC2P или варианта му B, SDWPPA2H.",
                "Ред 7: името „иВАН“ е и на ред 3; и двата реда са в таблицата.",
                "Ред 8 („Рая 9SVZUC-0000“): " + kZero,
                "Ред 10 („Поздрави, " + std::string(30, 'x') + "…“) няма код.",  // forty characters quoted
                // A name of the code's letters, and a code that got furthest: mistyped.
                "Ред 11 („ANA " + typo + "“): " + mistyped,
            }));
}

// A share is rounded to the nearest whole per cent, a half upwards.
TEST(ClassResults, SharesAreRoundedToWholePercent) {
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {2, 3, "67 %"},  {1, 3, "33 %"}, {1, 8, "13 %"},  {3, 8, "38 %"}, {1, 200, "1 %"},
      {1, 201, "0 %"}, {0, 5, "0 %"},  {5, 5, "100 %"}, {0, 0, "–"},
  };
  for (const auto& [part, whole, text] : cases)
    EXPECT_EQ(SharePercent(part, whole), text) << part << "/" << whole;
}

// Ten thousand lines of every kind: each is a row, a note, or blank.
TEST(ClassResults, TenThousandLinesOfEveryKindEachAnswered) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, kHints, kNone});
  std::string pasted;
  int blank = 0;
  for (int n = 0; n < 10000; ++n) {
    switch (n % 5) {
      case 0: pasted += "Ученик " + std::to_string(n) + " " + code; break;
      case 1: pasted += code.substr(0, static_cast<std::size_t>(n % 14)); break;
      case 2: pasted += std::string(static_cast<std::size_t>(n % 300), "\t -Жx9"[n % 6]); break;
      case 3: pasted += "\xFF\xFE" + std::to_string(n); break;
      case 4: pasted += "Иван " + code; break;
    }
    if (n % 5 == 1 && n % 14 == 0) ++blank;
    if (n % 5 == 2 && (n % 300 == 0 || "\t -Жx9"[n % 6] == ' ' || "\t -Жx9"[n % 6] == '\t')) ++blank;
    pasted += "\n";
  }
  const ClassResults results = ReadClassResults(set, pasted);
  std::size_t named_twice = 0;
  for (const LineNote& note : results.notes) named_twice += note.kept ? 1U : 0U;
  EXPECT_EQ(results.students.size(), 4000U);
  // Every line that is not blank is a row or a note (a row may have a note
  // too); the text's last line end leaves an empty line 10001.
  EXPECT_EQ(results.students.size() + results.notes.size() - named_twice + static_cast<std::size_t>(blank),
            10000U);
  EXPECT_EQ(named_twice, 1999U);  // "Иван" again and again
}

// A paste by mistake: a whole document, a page of text as a name.
TEST(ClassResults, AHugePasteIsReadUpToItsBoundAndSaysSo) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, kHints, kNone});
  std::string pasted;
  for (int n = 0; n < 20003; ++n) pasted += "У " + code + "\n";
  pasted += "последен ред без край";
  const ClassResults results = ReadClassResults(set, pasted);
  EXPECT_EQ(results.students.size(), 20000U);
  ASSERT_FALSE(results.notes.empty());
  EXPECT_EQ(results.notes.back().text,
            "Прочетени са първите 20 000 реда; останалите 4 не са: таблицата е за клас.");
  EXPECT_EQ(ReadClassResults(set, pasted + "\n").notes.back().text,
            "Прочетени са първите 20 000 реда; останалите 4 не са: таблицата е за клас.");
  // A name of 100,000 characters: its first sixty in the table.
  std::string name;
  for (int n = 0; n < 50000; ++n) name += "Жx";
  const ClassResults named = ReadClassResults(set, name + " " + code);
  ASSERT_EQ(named.students.size(), 1U);
  EXPECT_EQ(named.students[0].name, name.substr(0, 90) + "…");  // thirty Ж of two bytes, thirty x
  const std::string sixty = name.substr(0, 90);
  EXPECT_EQ(ReadClassResults(set, sixty + " " + code).students[0].name, sixty);
}

TEST(ClassResults, SumsUpEachTaskAndEachPair) {
  const PracticeSet set = Set9SVZUC();
  const std::vector<std::vector<TaskResult>> students = {
      {kAlone, Mistake(MistakeTag::SwappedProjection), kNone},
      {kAlone, Mistake(MistakeTag::SwappedProjection), {TaskOutcome::None, MistakeTag::NoRoot}},
      {Mistake(MistakeTag::OtherLength), {TaskOutcome::Hints, MistakeTag::HypotenuseAsLeg}, kAlone},
      {kHints, Mistake(MistakeTag::NoRoot), kAlone},
      {kNone, Mistake(MistakeTag::OtherRoot), kAlone},
  };
  std::string pasted;
  for (std::size_t n = 0; n < students.size(); ++n) {
    pasted += "Ученик" + std::to_string(n + 1) + " " + CodeOf(set, students[n]) + "\n";
  }
  const ClassResults results = ReadClassResults(set, pasted);
  ASSERT_EQ(results.tasks.size(), 3U);
  EXPECT_EQ(results.tasks[0].alone, 2);
  EXPECT_EQ(results.tasks[0].mistakes, 1);
  EXPECT_EQ(results.tasks[0].hints, 1);
  EXPECT_EQ(results.tasks[0].none, 1);
  // Task 2: five first mistakes of four kinds; the commonest first, then in
  // the catalogue's order, three at most.
  const std::vector<MistakeCount>& commonest = results.tasks[1].commonest;
  ASSERT_EQ(commonest.size(), 3U);
  EXPECT_EQ(commonest[0].tag, MistakeTag::SwappedProjection);
  EXPECT_EQ(commonest[0].students, 2);
  EXPECT_EQ(commonest[1].tag, MistakeTag::HypotenuseAsLeg);
  EXPECT_EQ(commonest[2].tag, MistakeTag::NoRoot);
  EXPECT_EQ(results.tasks[2].none, 2);
  ASSERT_EQ(results.tasks[2].commonest.size(), 1U);
  // The pairs: a,c (tasks 1 and 3) and c,hc (task 2), in the list's order.
  const std::vector<PracticeTask> tasks = TasksOf(set);
  ASSERT_EQ(results.pairs.size(), 2U);
  EXPECT_EQ(results.pairs[0].listIndex, 1);  // a,c
  EXPECT_EQ(results.pairs[0].alone, 5);
  EXPECT_EQ(results.pairs[0].helped, 2);
  EXPECT_EQ(results.pairs[0].none, 3);
  EXPECT_EQ(results.pairs[1].listIndex, 9);  // c,hc
  EXPECT_EQ(results.pairs[1].helped, 5);
  EXPECT_EQ(tasks[1].listIndex, 9);

  EXPECT_EQ(ClassResultsTable(results),
            "име\t1\t2\t3\n"
            "Ученик1\talone\tmistakes:swapped-projection\tnone\n"
            "Ученик2\talone\tmistakes:swapped-projection\tnone:no-root\n"
            "Ученик3\tmistakes:other-length\thints:hypotenuse-as-leg\talone\n"
            "Ученик4\thints\tmistakes:no-root\talone\n"
            "Ученик5\tnone\tmistakes:other-root\talone\n");
  const std::string csv = ClassResultsCsv(results);
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(csv.find("\"Име\",\"Задача 1\",\"Задача 2\",\"Задача 3\"\r\n"), std::string::npos);
  EXPECT_NE(
      csv.find("\"Ученик1\",\"без помощ\",\"след грешка: проекцията на другия катет\",\"нерешена\"\r\n"),
      std::string::npos);
  EXPECT_NE(
      csv.find("\"Ученик4\",\"с подсказка\",\"след грешка: забравен корен квадратен\",\"без помощ\"\r\n"),
      std::string::npos);
  EXPECT_NE(csv.find("\"Решили без помощ\",\"40 %\",\"0 %\",\"60 %\"\r\n"), std::string::npos) << csv;
}

// Names are told apart in either case, in the whole Cyrillic alphabet.
TEST(ClassResults, ANameInAnotherCaseIsTheSameName) {
  const PracticeSet set = Set9SVZUC();
  const std::string code = CodeOf(set, {kAlone, kAlone, kAlone});
  for (const auto& [one, other] : std::vector<std::pair<std::string, std::string>>{
           {"Петър Ъгълов", "ПЕТЪР ЪГЪЛОВ"}, {"Яна", "яНА"}, {"Ana", "ANA"}}) {
    std::string pasted = one;
    pasted.append(" ").append(code).append("\n").append(other).append(" ").append(code);
    const ClassResults results = ReadClassResults(set, pasted);
    ASSERT_EQ(results.notes.size(), 1U) << other;
    EXPECT_TRUE(results.notes[0].kept);
    EXPECT_EQ(results.students.size(), 2U);
  }
  EXPECT_TRUE(ReadClassResults(set, "Петър " + code + "\nПетя " + code).notes.empty());
}

// A name with quotes, tabs or a comma stays one cell.
TEST(ClassResults, ANameStaysOneCell) {
  const PracticeSet set = Set9SVZUC();
  const ClassResults results =
      ReadClassResults(set, "Ива \"Ивчо\", 7а\t" + CodeOf(set, {kAlone, kAlone, kAlone}));
  ASSERT_EQ(results.students.size(), 1U);
  EXPECT_EQ(results.students[0].name, "Ива \"Ивчо\", 7а");
  EXPECT_NE(ClassResultsCsv(results).find("\"Ива \"\"Ивчо\"\", 7а\",\"без помощ\""), std::string::npos);
  // A tab inside a name is a blank in the table's cell.
  const ClassResults tabbed = ReadClassResults(set, "Ива\tПетрова " + CodeOf(set, {kAlone, kAlone, kAlone}));
  ASSERT_EQ(tabbed.students.size(), 1U);
  EXPECT_EQ(ClassResultsTable(tabbed), "име\t1\t2\t3\nИва Петрова\talone\talone\talone\n");
  EXPECT_EQ(ClassResultsTable(results).substr(std::string("име\t1\t2\t3\n").size()),
            "Ива \"Ивчо\", 7а\talone\talone\talone\n");
}

}  // namespace
}  // namespace rt
