#pragma once

#include <string>

#include "numbers/surd.h"
#include "runtime/regional_settings.h"

namespace rt {

// Longer exact forms help no student: the decimal says more.
inline constexpr int kMaxExactFormLength = 24;

// The school's form of one exact value: empty where it has none of at
// most two terms within kMaxExactFormLength characters, or is not positive.
std::string SurdForm(const SurdValue& value, const RegionalSettings& settings);

// Whether the number's school form says more than its decimal: it holds a
// root, or a fraction whose decimal does not end (144/13, not 12/5).
bool SaysMoreThanDecimal(const Surd& value);

}  // namespace rt
