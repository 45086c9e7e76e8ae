/*
 * Compares fixed-point operations with each other and with std::sin. Each benchmark passes a
 * lambda to Measure, which applies it to pairs of values; those that need a single operand ignore
 * the second.
 */
#include <cmath>
#include <vector>

#include "fixed/fixed_math.h"
#include "fixed/fixed_random.h"
#include "support/ratio.h"

namespace tz {
namespace {

// Times `operation` over neighbouring pairs of values of the size a battle computes with.
template <class Operation>
void Measure(benchmark::State& state, Operation operation) {
  // The constant seed gives each benchmark the same values, without which the ratios below would
  // compare different work.
  FixedRandom random(1);
  // 1,025 values make 1,024 neighbouring pairs, which is the number of items per iteration.
  std::vector<FixedNum> values(1025);
  for (FixedNum& value : values) value = random.RangeFixed(0, 7);
  for (auto _ : state) {
    for (size_t i = 1; i < values.size(); ++i) {
      benchmark::DoNotOptimize(operation(values[i - 1], values[i]));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size() - 1));
}

void Divide(benchmark::State& state) {
  Measure(state, [](FixedNum a, FixedNum b) { return a / b; });
}
void Sqrt(benchmark::State& state) {
  Measure(state, [](FixedNum a, FixedNum) { return FixedMath::Sqrt(a); });
}
void Sin(benchmark::State& state) {
  Measure(state, [](FixedNum a, FixedNum) { return FixedMath::Sin(a); });
}
void StdSin(benchmark::State& state) {
  // The conversion to double is timed along with the sine.
  Measure(state, [](FixedNum a, FixedNum) { return std::sin(a.AsDouble()); });
}

BENCHMARK(Divide);
BENCHMARK(Sqrt);
BENCHMARK(Sin);
BENCHMARK(StdSin);

const bench::Ratio kSqrt("fixed square root against fixed division", "Sqrt", "Divide", 4);
const bench::Ratio kSin("fixed sine against std::sin", "Sin", "StdSin", 1);

}  // namespace
}  // namespace tz
