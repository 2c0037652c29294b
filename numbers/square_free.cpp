#include "numbers/square_free.h"

#include "numbers/surd.h"

namespace rt {
namespace {

using Integer = BigInteger;

// A walk finds a prime factor p after about √p steps; this many reach
// factors of six or seven digits, and give a number up in milliseconds.
constexpr long kRhoSteps = 1L << 12;
// x² + 1, x² + 2, x² + 3: another walk where one closes on n itself.
constexpr unsigned kWalks = 3;

// Whether 2^(n − 1) ≡ 1 (mod n), as for every odd prime. A composite that
// passes has no square factor p² unless 2^(p − 1) ≡ 1 (mod p²) (the order
// of 2 modulo p² divides n − 1, which p does not divide, so it divides
// p − 1): p is then a Wieferich prime, and the only ones known, 1093 and
// 3511, are below the trial bound. So what passes is square-free.
bool PassesFermat(const Integer& n) {
  Integer power = 1;
  Integer square = 2;  // 2^(2^k) (mod n)
  for (Integer exponent = n - 1; exponent != 0; exponent >>= 1) {
    if (boost::multiprecision::bit_test(exponent, 0)) power = power * square % n;
    square = square * square % n;
  }
  return power == 1;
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

std::optional<std::pair<BigInteger, BigInteger>> SquareFreeSplitOfLarge(const BigInteger& n) {
  if (n == 1) return std::pair{Integer(1), Integer(1)};
  const Integer root = boost::multiprecision::sqrt(n);
  if (root * root == n) {
    // n = (r²·t)²: the root's own split, squared.
    const auto inner = SquareFreeSplitOfLarge(root);
    if (!inner) return std::nullopt;
    return std::pair{inner->first * inner->first * inner->second, Integer(1)};
  }
  if (PassesFermat(n)) return std::pair{Integer(1), n};
  const auto divisor = RhoDivisor(n);
  if (!divisor) return std::nullopt;
  const auto x = SquareFreeSplitOfLarge(*divisor);
  const auto y = SquareFreeSplitOfLarge(n / *divisor);
  if (!x || !y) return std::nullopt;
  // Both rests are square-free; a prime they share is squared in n.
  const Integer shared = Gcd(x->second, y->second);
  return std::pair{x->first * y->first * shared, x->second / shared * (y->second / shared)};
}

}  // namespace rt
