#include "tools/given_command.h"

#include <cstdio>
#include <string>

#include "numbers/decimal_text.h"
#include "platform/system_regional_settings.h"
#include "practice/fact_reading.h"
#include "solution/exact_form.h"
#include "solution/fact_steps.h"

namespace rt::tool {
namespace {

constexpr int kExitNoTriangle = 2;
constexpr int kExitUsage = 64;
constexpr int kDecimals = 7;

void PrintTriangle(const TriangleQuantities& triangle, const RegionalSettings& settings) {
  for (int i = 0; i < kTriangleQuantityCount; ++i) {
    const bool angle =
        i == static_cast<int>(TriangleQuantity::Alpha) || i == static_cast<int>(TriangleQuantity::Beta);
    std::string exact = SurdForm(triangle.exact[i], settings);
    if (angle && !exact.empty()) exact += "°";
    const std::string decimal =
        SolutionNumber(triangle.values[i].RoundedToDecimals(kDecimals), kDecimals, settings);
    std::printf("%s\t%s\t%s\n", std::string(kTriangleQuantityNames[i]).c_str(), exact.c_str(),
                decimal.c_str());
  }
}

// The value part of "NAME=VALUE" as typed, without blanks around it or an
// angle's degree sign.
std::string TypedValue(std::string_view text) {
  std::string_view value = text.substr(text.find('=') + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  if (value.ends_with("°")) value.remove_suffix(std::string_view("°").size());
  return std::string(value);
}

}  // namespace

int RunGiven(const std::vector<std::string_view>& args) {
  const bool steps = args.size() == 3 && args.back() == "--steps";
  if (args.size() != 2 && !steps) return kExitUsage;
  const RegionalSettings settings = SystemRegionalSettings();
  std::array<GivenFact, 2> given;
  for (std::size_t i = 0; i < 2; ++i) {
    const FactReading reading = ReadFact(args[i], settings);
    if (!reading.ok) {
      std::fprintf(stderr, "%s\n", reading.problem.c_str());
      return kExitUsage;
    }
    given[i] = reading.given;
  }
  const FactSolution solution =
      SolveFacts(given[0].fact, ValueOfFact(given[0]), given[1].fact, ValueOfFact(given[1]));
  if (solution.triangles.empty()) {
    std::fprintf(stderr, "%s\n", solution.why.c_str());
    return kExitNoTriangle;
  }
  for (std::size_t n = 0; n < solution.triangles.size(); ++n) {
    if (n > 0) std::printf("\n");
    PrintTriangle(solution.triangles[n], settings);
    if (steps) {
      const StatedFact first{given[0].fact, ValueOfFact(given[0]), TypedValue(given[0].text)};
      const StatedFact second{given[1].fact, ValueOfFact(given[1]), TypedValue(given[1].text)};
      std::printf("\n%s",
                  PlainFactSteps(FactStepsOf(first, second, solution.triangles[n], settings)).c_str());
    }
  }
  if (solution.triangles.size() > 1) {
    std::fprintf(stderr, "На даденото отговарят два различни триъгълника.\n");
  }
  if (solution.mirrorFits) {
    std::fprintf(stderr,
                 "Даденото не казва кой катет е по-дълъг: триъгълникът с разменени a и b (и a1 и b1) също "
                 "отговаря, огледален на този.\n");
  }
  return 0;
}

}  // namespace rt::tool
