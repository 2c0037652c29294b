// The browser edition's module for „Задача“: a triangle given by any two
// facts, solved in 50-digit floats with its exact forms and worked
// solution. The page loads it only when a student first solves such a
// task, so that the window and the tutor start as fast as before.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>

#include "model/fact_choices.h"
#include "numbers/decimal_text.h"
#include "practice/fact_reading.h"
#include "solution/exact_form.h"
#include "solution/fact_steps.h"
#include "solution/fact_triangle.h"
#include "web/page_values.h"

namespace rt::web {
namespace {

// The facts a task may give, for the section „Задача“'s lists.
val FactChoiceList() {
  return ArrayOf(FactChoices(), [](const FactChoice& choice) {
    val shown = val::object();
    shown.set("name", choice.name);
    shown.set("label", choice.label);
    shown.set("group", choice.group);
    return shown;
  });
}

// The quantities of a triangle found, with their names as the page shows
// them, their exact forms and seven decimals; its worked solution; and its
// six lengths with their texts, for the drawing.
val FactTriangleObject(const TriangleQuantities& triangle, const std::array<GivenFact, 2>& given) {
  static constexpr std::array<const char*, kTriangleQuantityCount> kShown = {
      "a",     "b",     "c",    "hc",    "a1",    "b1",   "S", "P", "α", "β",
      "sin α", "cos α", "tg α", "sin β", "cos β", "tg β", "r", "R", "mc"};
  const RegionalSettings& settings = PageSettings();
  val rows = val::array();
  val lengths = val::array();
  val texts = val::array();
  for (int i = 0; i < kTriangleQuantityCount; ++i) {
    const bool angle =
        i == static_cast<int>(TriangleQuantity::Alpha) || i == static_cast<int>(TriangleQuantity::Beta);
    const std::string unit = angle ? "°" : "";
    std::string exact = SurdForm(triangle.exact[i], settings);
    if (!exact.empty()) exact += unit;
    const std::string decimal = SolutionNumber(triangle.values[i].RoundedToDecimals(7), 7, settings) + unit;
    val row = val::object();
    row.set("name", std::string(kTriangleQuantityNames[i]));
    row.set("shown", std::string(kShown.at(static_cast<std::size_t>(i))));
    row.set("exact", exact);
    row.set("decimal", decimal);
    rows.call<void>("push", row);
    if (i < kQuantityCount) {
      lengths.call<void>("push", triangle.values[i].ToDouble());
      texts.call<void>("push", exact.empty() ? decimal : exact);
    }
  }
  const auto typed = [](const std::string& text) {
    std::string value = text.substr(text.find('=') + 1);
    if (value.ends_with("°")) value.resize(value.size() - std::string("°").size());
    return value;
  };
  const StatedFact first{given[0].fact, ValueOfFact(given[0]), typed(given[0].text)};
  const StatedFact second{given[1].fact, ValueOfFact(given[1]), typed(given[1].text)};
  const FactSteps steps = FactStepsOf(first, second, triangle, settings);
  const auto line = [](const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return Pieces(ParseMathText(start == std::string::npos ? text : text.substr(start)));
  };
  val solution = val::object();
  solution.set("given", ArrayOf(steps.given, line));
  solution.set("toLengths", ArrayOf(steps.toLengths, line));
  solution.set("lengths", ArrayOf(steps.lengths, line));
  solution.set("check", ArrayOf(steps.check, line));
  val shown = val::object();
  shown.set("rows", rows);
  shown.set("steps", solution);
  shown.set("lengths", lengths);
  shown.set("texts", texts);
  return shown;
}

// A task given by two facts, each a name from the list and a value as
// typed: what is wrong with each box (empty where nothing is), or why no
// triangle fits, or the triangles (one, or two different ones) and
// whether the mirror fits too.
val SolveFactTask(const std::string& firstName, const std::string& firstValue, const std::string& secondName,
                  const std::string& secondValue) {
  const RegionalSettings& settings = PageSettings();
  val shown = val::object();
  val problems = val::array();
  std::array<GivenFact, 2> given;
  bool readable = true;
  const std::array<std::pair<const std::string*, const std::string*>, 2> boxes = {
      {{&firstName, &firstValue}, {&secondName, &secondValue}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& value = *boxes.at(i).second;
    const FactReading reading = ReadFact(*boxes.at(i).first + "=" + value, settings);
    std::string problem;
    if (value.find_first_not_of(' ') == std::string::npos) {
      problem = "Напишете стойността.";
    } else if (!reading.ok) {
      problem = reading.problem;
    }
    readable = readable && problem.empty();
    problems.call<void>("push", problem);
    given.at(i) = reading.given;
  }
  shown.set("problems", problems);
  shown.set("why", std::string());
  shown.set("mirror", false);
  val triangles = val::array();
  if (readable) {
    const FactSolution solution =
        SolveFacts(given[0].fact, ValueOfFact(given[0]), given[1].fact, ValueOfFact(given[1]));
    shown.set("why", solution.why);
    shown.set("mirror", solution.mirrorFits);
    for (const TriangleQuantities& triangle : solution.triangles) {
      triangles.call<void>("push", FactTriangleObject(triangle, given));
    }
  }
  shown.set("triangles", triangles);
  return shown;
}

}  // namespace
}  // namespace rt::web

EMSCRIPTEN_BINDINGS(right_triangle_facts) {
  using namespace emscripten;
  rt::web::BindSettings();
  function("factChoices", &rt::web::FactChoiceList);
  function("solveFactTask", &rt::web::SolveFactTask);
}
