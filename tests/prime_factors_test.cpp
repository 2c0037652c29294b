// The factoring behind the exact forms, where trial division leaves a
// large rest. Factorisations from SymPy's factorint.
#include "solution/prime_factors.h"

#include <gtest/gtest.h>

#include "solution/surd.h"

namespace rt {
namespace {

using Factors = std::map<BigInteger, int>;

TEST(PrimeFactors, FindsEveryPrimeWithItsPower) {
  const struct {
    const char* n;
    Factors factors;
  } cases[] = {
      {"1", {}},
      {"2", {{2, 1}}},
      {"9", {{3, 2}}},
      {"32001152003168", {{2, 5}, {1000003, 1}, {1000033, 1}}},
      {"4122290667306250081", {{602269, 1}, {BigInteger("6844600448149"), 1}}},
      {"10000097000345000531000297", {{1000003, 2}, {2000003, 1}, {5000011, 1}}},
      {"1000009000027000027", {{1000003, 3}}},
      {"1000000000078000000001521", {{BigInteger("1000000000039"), 2}}},
      {"100000000000000000000000000319", {{BigInteger("100000000000000000000000000319"), 1}}},
      {"54002106011178016038", {{2, 1}, {3, 3}, {1000003, 2}, {1000033, 1}}},
      {"1000012000054000108000081", {{1000003, 4}}},
      // Where the walk x² + 1 from 2 meets itself modulo n first, and where
      // x² + 2 does too: x² + 2 and x² + 3 take over.
      {"21", {{3, 1}, {7, 1}}},
      {"1363", {{29, 1}, {47, 1}}},
      // 36498223 · (10¹² + 39): the walk meets the small prime at its last
      // step, the 4096th.
      {"36498223001423430697", {{36498223, 1}, {BigInteger("1000000000039"), 1}}},
      // 34788241 · (10¹² + 39): x² + 1 meets the small prime at step 3030,
      // where x² − 1 would run out of steps.
      {"34788241001356741399", {{34788241, 1}, {BigInteger("1000000000039"), 1}}},
  };
  for (const auto& c : cases) {
    const auto factors = PrimeFactors(BigInteger(c.n));
    ASSERT_TRUE(factors.has_value()) << c.n;
    EXPECT_EQ(*factors, c.factors) << c.n;
  }
}

TEST(PrimeFactors, GivesUpWhereNoFactorIsWithinReach) {
  // (10²⁴ + 7) · (3·10²⁴ + 7): two primes far beyond the walk's steps.
  EXPECT_FALSE(PrimeFactors(BigInteger("3000000000000000000000028000000000000000000000049")).has_value());
  // 15631397 · (10¹² + 39): the walk would meet the small prime one step
  // after its last; another walk would be as long, and is not tried.
  EXPECT_FALSE(PrimeFactors(BigInteger("15631397000609624483")).has_value());
  EXPECT_FALSE(PrimeFactors(0).has_value());
  EXPECT_FALSE(PrimeFactors(-6).has_value());
}

TEST(SquareFreeSplit, TakesOutSquaresOfLargePrimes) {
  const struct {
    const char* n;
    const char* root;
    const char* rest;
  } cases[] = {
      // Beyond what trial division and a square test settle alone.
      {"16489162669225000324", "2", "4122290667306250081"},
      {"10000097000345000531000297", "1000003", "10000037000033"},
      {"5000360007470035640049005", "1000036000099", "5"},
      {"1000009000027000027", "1000003", "1000003"},
      {"1000015000090000270000405000243", "1000006000009", "1000003"},
      {"1000012000054000108000081", "1000006000009", "1"},
      // Within them: a prime, a square, two distinct primes.
      {"1000003", "1", "1000003"},
      {"1000006000009", "1000003", "1"},
      {"1000036000099", "1", "1000036000099"},
      {"72", "6", "2"},
  };
  for (const auto& c : cases) {
    const auto split = SquareFreeSplit(BigInteger(c.n));
    ASSERT_TRUE(split.has_value()) << c.n;
    EXPECT_EQ(split->first, BigInteger(c.root)) << c.n;
    EXPECT_EQ(split->second, BigInteger(c.rest)) << c.n;
  }
  EXPECT_FALSE(SquareFreeSplit(BigInteger("3000000000000000000000028000000000000000000000049")).has_value());
}

}  // namespace
}  // namespace rt
