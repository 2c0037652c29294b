#pragma once

#include <string>
#include <vector>

namespace rt {

// A fact that a task may give, as a list offers it: the name the tool and
// a task's link read ("a", "S", "sin(alpha)", "a:b", "c-a"), the words a
// student reads („лице S“), and the group it is listed under.
struct FactChoice {
  std::string name;
  std::string label;
  std::string group;
};

// Every fact, in the order a list shows them: the six lengths, the area
// and the perimeter, the angles and their sines, cosines and tangents, the
// median and the radii, then the ratios, sums and differences of two of
// the lengths.
const std::vector<FactChoice>& FactChoices();

}  // namespace rt
