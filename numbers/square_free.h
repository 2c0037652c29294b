#pragma once

#include <optional>
#include <utility>

#include "numbers/cut_decimal.h"

namespace rt {

// n = root² · rest with `rest` square-free, for an odd n ≥ 1 with no
// prime factor below 10⁵ (what trial division leaves): split by Pollard's
// rho, a few thousand steps of it, and nullopt where they find no factor
// (two primes of more than about seven digits each). A number that
// passes Fermat's test to base 2 is taken as square-free: see the source.
std::optional<std::pair<BigInteger, BigInteger>> SquareFreeSplitOfLarge(const BigInteger& n);

}  // namespace rt
