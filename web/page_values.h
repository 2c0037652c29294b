#pragma once

// What both of the page's modules with bindings hand the page: the
// regional settings it was loaded with, and the core's values as the
// page's objects and arrays.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>

#include "runtime/regional_settings.h"
#include "solution/math_text.h"

namespace rt::web {

using emscripten::val;

inline RegionalSettings& PageSettings() {
  static RegionalSettings settings;
  return settings;
}

inline void SetSettings(RegionalSettings settings) { PageSettings() = std::move(settings); }

// The page's regional settings as an object, and `setSettings` that takes
// them: for a module's EMSCRIPTEN_BINDINGS.
inline void BindSettings() {
  emscripten::value_object<RegionalSettings>("RegionalSettings")
      .field("decimalSeparator", &RegionalSettings::decimalSeparator)
      .field("groupSeparator", &RegionalSettings::groupSeparator)
      .field("primaryGroupSize", &RegionalSettings::primaryGroupSize)
      .field("secondaryGroupSize", &RegionalSettings::secondaryGroupSize)
      .field("groupingMinimumDigits", &RegionalSettings::groupingMinimumDigits)
      .field("negativeSign", &RegionalSettings::negativeSign)
      .field("leadingZero", &RegionalSettings::leadingZero);
  emscripten::function("setSettings", &SetSettings);
}

// The page's name of a value of an enumeration, from its names in order
// (each list's length is checked against its enumeration where it stands).
template <typename Enum, std::size_t N>
inline std::string NameOf(const std::array<const char*, N>& names, Enum value) {
  return names.at(static_cast<std::size_t>(value));
}

inline val Pieces(const MathText& text) {
  val pieces = val::array();
  for (const MathPiece& piece : text) {
    static constexpr std::array kKinds = {"text", "symbol", "number", "square"};
    static_assert(kKinds.size() == static_cast<std::size_t>(MathPiece::Kind::Square) + 1);
    val shown = val::object();
    shown.set("kind", NameOf(kKinds, piece.kind));
    shown.set("text", piece.text);
    pieces.call<void>("push", shown);
  }
  return pieces;
}

template <typename Items, typename Convert>
val ArrayOf(const Items& items, Convert convert) {
  val array = val::array();
  for (const auto& item : items) array.call<void>("push", convert(item));
  return array;
}

}  // namespace rt::web
