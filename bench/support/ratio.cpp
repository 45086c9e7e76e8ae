#include "support/ratio.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace bench {
namespace {

// Keeps the fastest repetition of each benchmark: noise only ever adds time.
class Results : public benchmark::ConsoleReporter {
 public:
  Results() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string& arguments = run.run_name.args;
      const std::string name =
          run.run_name.function_name + (arguments.empty() ? "" : "/") + arguments;
      const auto [best, added] = best_.try_emplace(name, run);
      if (!added && Cost(run) < Cost(best->second)) best->second = run;
    }
  }

  std::optional<double> Cost(const std::string& name) const {
    const auto found = best_.find(name);
    return found == best_.end() ? std::nullopt : std::optional(Cost(found->second));
  }

  std::optional<double> Counter(const std::string& name, const std::string& counter) const {
    const auto found = best_.find(name);
    if (found == best_.end() || !found->second.counters.contains(counter)) return std::nullopt;
    return found->second.counters.at(counter).value;
  }

 private:
  static double Cost(const Run& run) {
    const auto rate = run.counters.find("items_per_second");
    if (rate != run.counters.end()) return 1 / rate->second.value;
    return run.real_accumulated_time / static_cast<double>(run.iterations);
  }

  std::map<std::string, Run> best_;
};

struct Target {
  std::string what;
  double at_most;
  std::function<std::optional<double>(const Results&)> measure;
};

std::vector<Target>& Targets() {
  static std::vector<Target> targets;
  return targets;
}

}  // namespace

Ratio::Ratio(std::string what, std::string numerator, std::string denominator, double at_most) {
  Targets().push_back({std::move(what), at_most, [=](const Results& results) {
                         const auto top = results.Cost(numerator);
                         const auto bottom = results.Cost(denominator);
                         return top && bottom ? std::optional(*top / *bottom) : std::nullopt;
                       }});
}

Limit::Limit(std::string what, std::string benchmark, std::string counter, double at_most) {
  Targets().push_back({std::move(what), at_most, [=](const Results& results) {
                         return results.Counter(benchmark, counter);
                       }});
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::Results results;
  benchmark::RunSpecifiedBenchmarks(&results);

  for (const bench::Target& target : bench::Targets()) {
    const std::optional<double> figure = target.measure(results);
    const char* verdict = !figure ? "not run" : *figure <= target.at_most ? "met" : "MISSED";
    fmt::print("target {:<7} {:>9.3f} (at most {:<5}) {}\n", verdict, figure.value_or(0),
               target.at_most, target.what);
  }
  benchmark::Shutdown();
}
