#include "solution/prime_factors.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include <boost/multiprecision/miller_rabin.hpp>

#include "solution/surd.h"

namespace rt {
namespace {

using Integer = BigInteger;

// A walk finds a prime factor p after about √p steps; this many reach
// factors of six or seven digits, and give a number up in milliseconds.
constexpr long kRhoSteps = 1L << 11;
// x² + 1, x² + 2, x² + 3: another walk where one closes on n itself.
constexpr unsigned kWalks = 3;
// Differences multiplied together before one gcd is taken of them.
constexpr long kBatch = 64;

bool IsProbablePrime(const Integer& n) {
  // A fixed seed: the same number is judged the same way every time. At
  // 25 rounds a composite passes with odds below 10⁻¹⁵.
  std::mt19937 random(20261214U);
  return boost::multiprecision::miller_rabin_test(n, 25, random);
}

// A divisor of the composite odd n other than 1 and n, or nullopt.
std::optional<Integer> RhoDivisor(const Integer& n) {
  for (unsigned c = 1; c <= kWalks; ++c) {
    const auto next = [&](const Integer& x) { return (x * x + c) % n; };
    Integer y = 2;
    Integer x = 2;
    Integer batch_start = 2;
    Integer product = 1;
    Integer divisor = 1;
    for (long length = 1; divisor == 1 && length <= kRhoSteps; length *= 2) {
      x = y;
      for (long i = 0; i < length; ++i) y = next(y);
      for (long done = 0; done < length && divisor == 1; done += kBatch) {
        batch_start = y;
        for (long i = 0; i < std::min(kBatch, length - done); ++i) {
          y = next(y);
          product = product * abs(x - y) % n;
        }
        divisor = Gcd(product, n);
      }
    }
    if (divisor == 1) return std::nullopt;  // out of steps: another walk is as long
    if (divisor == n) {
      // The batch met both factors, or the walk closed: step through it
      // again one gcd at a time.
      divisor = 1;
      for (long i = 0; divisor == 1 && i < kBatch; ++i) {
        batch_start = next(batch_start);
        divisor = Gcd(abs(x - batch_start), n);
      }
    }
    if (divisor != 1 && divisor != n) return divisor;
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
