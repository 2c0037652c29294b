// The list of facts that the page offers: every name is one the tool
// reads, every label names its fact as the solution does, and the groups
// stand together.

#include "model/fact_choices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "practice/fact_reading.h"

namespace rt {
namespace {

TEST(FactChoices, EveryNameIsReadAndEveryLabelNamesItsFact) {
  const std::vector<FactChoice>& choices = FactChoices();
  // 6 lengths, S and P, 2 angles with 6 functions, mc, r, R; 30 ratios,
  // 15 sums and 30 differences of two lengths.
  EXPECT_EQ(choices.size(), 6U + 2U + 8U + 3U + 30U + 15U + 30U);
  std::set<std::string> names;
  for (const FactChoice& choice : choices) {
    EXPECT_TRUE(names.insert(choice.name).second) << choice.name;
    const FactReading reading = ReadFact(choice.name + "=3", RegionalSettings::Posix());
    ASSERT_TRUE(reading.ok) << choice.name << ": " << reading.problem;
    EXPECT_NE(choice.label.find(FactName(reading.given.fact)), std::string::npos)
        << choice.label << " does not name " << FactName(reading.given.fact);
  }
  // Each group in one run, in the order of the list.
  std::vector<std::string> groups;
  for (const FactChoice& choice : choices) {
    if (groups.empty() || groups.back() != choice.group) groups.push_back(choice.group);
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"Дължини", "Лице и периметър", "Ъгли", "Медиана и радиуси",
                                              "Отношения", "Сборове", "Разлики"}));
  EXPECT_EQ(choices.front().label, "катет a");
  EXPECT_EQ(choices.back().label, "разлика b₁ − a₁");
}

}  // namespace
}  // namespace rt
