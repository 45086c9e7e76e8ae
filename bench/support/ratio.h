#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

// A benchmark program states its targets beside its benchmarks; after the run, main() prints each
// measured figure next to its target. A missed target is reported and never fails the program.
namespace bench {

// The time of one benchmark over that of another. Names are as printed: "Step/5000". Where both
// call SetItemsProcessed, times are compared per item. The two run by turns for several rounds in
// one process, each side a few times per round, and the figure is the median of the rounds'
// ratios of their fastest runs, printed with their range. The program's ratios take their rounds
// in turn, one round of each at a time.
struct Ratio {
  Ratio(std::string what, std::string numerator, std::string denominator, double at_most);
};

// A counter of one benchmark, such as allocations or draw calls.
struct Limit {
  Limit(std::string what, std::string benchmark, std::string counter, double at_most);
};

// The calling thread's CPU time so far, in seconds: time that other threads and programs take from
// it is not counted.
double ThreadSeconds();

// The middle value; the mean of the two middle ones when there are as many on each side.
double Median(std::vector<double> values);

// Calls of operator new on this thread so far.
int64_t Allocations();

// Runs the timed loop and reports the counter "allocations", per iteration.
template <class Body>
void RunCountingAllocations(benchmark::State& state, Body&& body) {
  int64_t count = 0;
  for (auto _ : state) {
    const int64_t before = Allocations();
    body();
    count += Allocations() - before;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
