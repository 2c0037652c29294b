#pragma once

#include <string_view>
#include <vector>

namespace rt::tool {

// --given FACT FACT: the right triangles in which both facts hold, each as
// NAME<TAB>EXACT<TAB>DECIMAL lines of its nineteen quantities, two
// triangles with an empty line between them. 0 where one fits; 2 where
// none does or the facts fix no size, the reason on standard error; 64 for
// a fact that cannot be read, with what is wrong.
int RunGiven(const std::vector<std::string_view>& args);

}  // namespace rt::tool
