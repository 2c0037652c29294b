// The square-free split of large numbers behind the exact forms, where
// trial division leaves a rest of three primes or more. Each expected
// split from SymPy's factorint.
#include "numbers/square_free.h"

#include <gtest/gtest.h>

#include "numbers/surd.h"

namespace rt {
namespace {

struct Split {
  const char* n;
  const char* root;
  const char* rest;
};

void ExpectSplit(const std::optional<std::pair<BigInteger, BigInteger>>& split, const Split& c) {
  ASSERT_TRUE(split.has_value()) << c.n;
  EXPECT_EQ(split->first, BigInteger(c.root)) << c.n;
  EXPECT_EQ(split->second, BigInteger(c.rest)) << c.n;
}

TEST(SquareFreeSplitOfLarge, TakesOutSquaresOfLargePrimes) {
  const Split cases[] = {
      {"1", "1", "1"},
      {"1000003", "1", "1000003"},
      // 602269 · 6844600448149
      {"4122290667306250081", "1", "4122290667306250081"},
      // 1000003² · 2000003 · 5000011
      {"10000097000345000531000297", "1000003", "10000037000033"},
      {"1000009000027000027", "1000003", "1000003"},                              // 1000003³
      {"1000012000054000108000081", "1000006000009", "1"},                        // 1000003⁴
      {"1000015000090000270000405000243", "1000006000009", "1000003"},            // 1000003⁵
      {"1000000000078000000001521", "1000000000039", "1"},                        // (10¹² + 39)²
      {"100000000000000000000000000319", "1", "100000000000000000000000000319"},  // a prime
      // 1000003² · 1000033², the square of two primes
      {"1000072001494007128009801", "1000036000099", "1"},
      // 1000003 · 1000033² · 2000003: one prime squared among three
      {"2000141002781010395009801", "1000033", "2000009000009"},
      // Where the walk x² + 1 from 2 meets itself modulo n first, and where
      // x² + 2 does too: x² + 2 and x² + 3 take over.
      {"21", "1", "21"},
      {"1363", "1", "1363"},
      // 36498223 · (10¹² + 39): the walk meets the small prime at its last
      // step, the 4096th.
      {"36498223001423430697", "1", "36498223001423430697"},
      // 34788241 · (10¹² + 39): x² + 1 meets the small prime at step 3030,
      // where x² − 1 would run out of steps.
      {"34788241001356741399", "1", "34788241001356741399"},
  };
  for (const Split& c : cases) ExpectSplit(SquareFreeSplitOfLarge(BigInteger(c.n)), c);
}

TEST(SquareFreeSplitOfLarge, GivesUpWhereNoFactorIsWithinReach) {
  // (10²⁴ + 7) · (3·10²⁴ + 7): two primes far beyond the walk's steps.
  EXPECT_FALSE(
      SquareFreeSplitOfLarge(BigInteger("3000000000000000000000028000000000000000000000049")).has_value());
  // Its square: the root is as far out of reach.
  const BigInteger far("3000000000000000000000028000000000000000000000049");
  EXPECT_FALSE(SquareFreeSplitOfLarge(far * far).has_value());
  // 15631397 · (10¹² + 39): the walk would meet the small prime one step
  // after its last; another walk would be as long, and is not tried.
  EXPECT_FALSE(SquareFreeSplitOfLarge(BigInteger("15631397000609624483")).has_value());
  // A factor found, but the other beyond reach.
  EXPECT_FALSE(SquareFreeSplitOfLarge(BigInteger("1000003") * far).has_value());
}

TEST(SquareFreeSplit, TakesOutSquaresOfLargePrimes) {
  const Split cases[] = {
      // Beyond what trial division and a square test settle alone.
      {"16489162669225000324", "2", "4122290667306250081"},
      {"10000097000345000531000297", "1000003", "10000037000033"},
      {"5000360007470035640049005", "1000036000099", "5"},
      {"54002106011178016038", "3000009", "6000198"},
      {"1000012000054000108000081", "1000006000009", "1"},
      // Within them: a prime, a square, two distinct primes.
      {"1000003", "1", "1000003"},
      {"1000006000009", "1000003", "1"},
      {"1000036000099", "1", "1000036000099"},
      {"72", "6", "2"},
  };
  for (const Split& c : cases) ExpectSplit(SquareFreeSplit(BigInteger(c.n)), c);
  EXPECT_FALSE(SquareFreeSplit(BigInteger("3000000000000000000000028000000000000000000000049")).has_value());
}

}  // namespace
}  // namespace rt
