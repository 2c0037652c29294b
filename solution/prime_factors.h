#pragma once

#include <map>
#include <optional>

#include "solution/exact_decimal.h"

namespace rt {

// The prime factors of n ≥ 1 with their powers, by a Miller–Rabin test
// and Pollard's rho in Brent's form; nullopt where a factor lies beyond
// the rho's steps (two primes of more than about seven digits each).
// Meant for what trial division leaves: the steps are few, so a number
// that cannot be split is given up on in a few milliseconds.
std::optional<std::map<BigInteger, int>> PrimeFactors(const BigInteger& n);

}  // namespace rt
