#include "support/ratio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "support/runs.h"

namespace bench {
namespace {

// Rounds of each ratio: enough that one disturbed round moves neither its median nor the verdict.
constexpr int kRounds = 7;
// Runs of each side in a round, which alternate. A side's cost in the round is that of its fastest
// run: what disturbs a run on this kind of machine (other guests of the host taking its shared
// caches or the other half of its core, interrupts, a moved thread) only ever adds time, and much
// of it lasts less than a round.
constexpr int kSlices = 3;

// A measured figure; a ratio also has the range of its rounds.
struct Figure {
  double value = 0;
  std::optional<std::pair<double, double>> range;
};

// A ratio's two benchmarks, or a limit's benchmark and its counter.
struct Target {
  std::string what;
  double at_most;
  bool ratio;
  std::string first;
  std::string second;
};

std::vector<Target>& Targets() {
  static std::vector<Target> targets;
  return targets;
}

// The cost of the fastest of the runs, if one of them ran.
struct Fastest {
  void Add(const std::optional<Run>& run) {
    if (run) cost = std::min(cost.value_or(Cost(*run)), Cost(*run));
  }
  std::optional<double> cost;
};

// The rounds of one ratio so far. In a round the two benchmarks run by turns, numerator first, so
// that the machine's drift in speed (clock, other work, heat) falls on both sides alike.
struct Rounds {
  void Take() {
    Fastest numerator, denominator;
    for (int slice = 0; slice < kSlices; ++slice) {
      numerator.Add(RunAgain(*top));
      denominator.Add(RunAgain(*bottom));
    }
    if (numerator.cost && denominator.cost) ratios.push_back(*numerator.cost / *denominator.cost);
  }

  std::optional<Figure> Result() const {
    fmt::print("rounds of {}:", target->what);
    for (const double ratio : ratios) fmt::print(" {:.3f}", ratio);
    fmt::print("\n");
    if (ratios.empty()) return std::nullopt;
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    return Figure{Median(ratios), std::pair(*low, *high)};
  }

  const Target* target;
  const Run* top;
  const Run* bottom;
  std::vector<double> ratios;
};

// Each figure of the program, in the targets' order. The ratios take their rounds by turns, the
// first round of each, then the second of each, and so on: a ratio's rounds are then spread over
// the whole time of the measuring, and a phase of a disturbed host, which here has lasted from
// seconds to a minute, falls on a few rounds of each ratio rather than on all rounds of one.
std::vector<std::optional<Figure>> Measure(const TableRuns& table) {
  std::vector<std::optional<Figure>> figures(Targets().size());
  std::vector<std::pair<size_t, Rounds>> ratios;
  for (size_t i = 0; i < Targets().size(); ++i) {
    const Target& target = Targets()[i];
    const Run* run = table.Find(target.first);
    if (!run) continue;
    if (!target.ratio) {
      if (run->counters.contains(target.second)) {
        figures[i] = Figure{run->counters.at(target.second).value};
      }
    } else if (const Run* bottom = table.Find(target.second)) {
      ratios.push_back({i, Rounds{&target, run, bottom, {}}});
    }
  }
  for (int round = 0; round < kRounds; ++round) {
    for (auto& [index, rounds] : ratios) rounds.Take();
  }
  for (const auto& [index, rounds] : ratios) figures[index] = rounds.Result();
  std::fflush(stdout);
  return figures;
}

}  // namespace

double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Ratio::Ratio(std::string what, std::string numerator, std::string denominator, double at_most) {
  Targets().push_back(
      {std::move(what), at_most, true, std::move(numerator), std::move(denominator)});
}

Limit::Limit(std::string what, std::string benchmark, std::string counter, double at_most) {
  Targets().push_back({std::move(what), at_most, false, std::move(benchmark), std::move(counter)});
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::TableRuns table;
  benchmark::RunSpecifiedBenchmarks(&table);

  const std::vector<std::optional<bench::Figure>> figures = bench::Measure(table);
  for (size_t i = 0; i < figures.size(); ++i) {
    const bench::Target& target = bench::Targets()[i];
    const std::optional<bench::Figure>& figure = figures[i];
    const char* verdict = !figure ? "not run" : figure->value <= target.at_most ? "met" : "MISSED";
    const std::string range =
        figure && figure->range
            ? fmt::format("[{:.3f}-{:.3f}]", figure->range->first, figure->range->second)
            : "";
    fmt::print("target {:<7} {:>9.3f} {:<15} (at most {:<5g}) {}\n", verdict,
               figure ? figure->value : 0, range, target.at_most, target.what);
  }
  benchmark::Shutdown();
}
