// How long the square-free split behind the exact forms takes where trial
// division leaves a large rest: split where its primes have six or seven
// digits, and given up on where its two primes are too large to find.
// Either way it must stay well below what a student would notice on a
// page that solves a task.
#include <benchmark/benchmark.h>

#include "numbers/square_free.h"

namespace {

void BM_SplitThreeSixDigitPrimes(benchmark::State& state) {
  // 1000003² · 2000003 · 5000011 (SymPy's nextprime), beyond trial division
  const rt::BigInteger n("10000097000345000531000297");
  for (auto _ : state) benchmark::DoNotOptimize(rt::SquareFreeSplitOfLarge(n));
}
BENCHMARK(BM_SplitThreeSixDigitPrimes)->Unit(benchmark::kMillisecond);

void BM_GiveUpOnTwoLargePrimes(benchmark::State& state) {
  // 10²⁴ + 7 and 3·10²⁴ + 7, both prime
  const rt::BigInteger n("3000000000000000000000028000000000000000000000049");
  for (auto _ : state) benchmark::DoNotOptimize(rt::SquareFreeSplitOfLarge(n));
}
BENCHMARK(BM_GiveUpOnTwoLargePrimes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
