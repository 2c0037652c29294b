#include "solution/prime_factors.h"

#include <random>
#include <utility>
#include <vector>

#include <boost/multiprecision/miller_rabin.hpp>

namespace rt {
namespace {

using Integer = BigInteger;

// A walk finds a prime factor p after about √p steps; this many reach
// factors of six or seven digits, and give a number up in milliseconds.
constexpr long kRhoSteps = 1L << 12;
// x² + 1, x² + 2, x² + 3: another walk where one closes on n itself.
constexpr unsigned kWalks = 3;

bool IsProbablePrime(const Integer& n) {
  // A fixed seed: the same number is judged the same way every time. At
  // 25 rounds a composite passes with odds below 10⁻¹⁵.
  std::mt19937 random(20261214U);
  return boost::multiprecision::miller_rabin_test(n, 25, random);
}

// A divisor of the composite odd n other than 1 and n, or nullopt: a
// tortoise and a hare walk x ↦ x² + c (mod n), and meet modulo a prime
// factor before they meet modulo n.
std::optional<Integer> RhoDivisor(const Integer& n) {
  for (unsigned c = 1; c <= kWalks; ++c) {
    const auto next = [&](const Integer& x) { return (x * x + c) % n; };
    Integer tortoise = 2;
    Integer hare = 2;
    for (long step = 0;; ++step) {
      if (step == kRhoSteps) return std::nullopt;  // out of steps: another walk is as long
      tortoise = next(tortoise);
      hare = next(next(hare));
      const Integer divisor = boost::multiprecision::gcd(Integer(abs(hare - tortoise)), n);
      if (divisor == n) break;  // they met modulo n: another walk
      if (divisor != 1) return divisor;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::map<BigInteger, int>> PrimeFactors(const BigInteger& n) {
  if (n < 1) return std::nullopt;
  std::map<Integer, int> primes;
  std::vector<std::pair<Integer, int>> pieces{{n, 1}};  // a factor and its power
  while (!pieces.empty()) {
    auto [piece, power] = std::move(pieces.back());
    pieces.pop_back();
    if (piece == 1) continue;
    if (piece % 2 == 0) {
      primes[2] += power;
      pieces.emplace_back(piece / 2, power);
      continue;
    }
    if (IsProbablePrime(piece)) {
      primes[piece] += power;
      continue;
    }
    // A square is split at once, without a walk.
    const Integer root = boost::multiprecision::sqrt(piece);
    if (root * root == piece) {
      pieces.emplace_back(root, 2 * power);
      continue;
    }
    const auto divisor = RhoDivisor(piece);
    if (!divisor) return std::nullopt;
    pieces.emplace_back(*divisor, power);
    pieces.emplace_back(piece / *divisor, power);
  }
  return primes;
}

}  // namespace rt
