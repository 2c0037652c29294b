#pragma once

#include <string>
#include <string_view>

#include "model/triangle_rows.h"

namespace rt {

// The relation in words: "Евклидова теорема за катета".
std::string_view RelationName(Relation relation);

// The relation as an equation: "a² = a1·c"; of a quadratic, the relation
// it starts from.
std::string RelationFormula(Relation relation);

}  // namespace rt
