/*
 * Collects benchmark runs and reduces each to one comparable cost. TableRuns keeps the cheapest
 * run of each benchmark under its short name during the printed pass; RunAgain later takes such a
 * run and repeats that benchmark through a silent reporter.
 */
#include "support/runs.h"

#include <cstring>

namespace bench {
namespace {

// Keeps the run of the one benchmark it is given.
class Quiet : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Skips failed runs and aggregates such as means, so `last` stays empty if no iteration run
      // succeeded.
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) last = run;
    }
  }

  std::optional<Run> last;
};

// A filter that matches that name and no other.
std::string Exactly(const std::string& name) {
  std::string pattern = "^";
  for (const char c : name) {
    // Escapes what a regular expression would interpret: "a.b" becomes "^a\.b$", which does not
    // match "axb".
    if (std::strchr(".[]{}()*+?^$|\\", c)) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace

std::string ShortName(const Run& run) {
  const std::string& arguments = run.run_name.args;
  return run.run_name.function_name + (arguments.empty() ? "" : "/") + arguments;
}

double Cost(const Run& run) {
  const auto rate = run.counters.find("items_per_second");
  // The rate turned over is seconds per item: 2,000 items a second cost 0.0005.
  if (rate != run.counters.end()) return 1 / rate->second.value;
  // "process_time" is CPU time too, of all the program's threads.
  const std::string& type = run.run_name.time_type;
  const bool real = type.ends_with("real_time") || type.ends_with("manual_time");
  return (real ? run.real_accumulated_time : run.cpu_accumulated_time) /
         static_cast<double>(run.iterations);
}

void TableRuns::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const auto [best, added] = best_.try_emplace(ShortName(run), run);
    // try_emplace leaves an existing entry alone, so a repeated run replaces it only when cheaper.
    if (!added && Cost(run) < Cost(best->second)) best->second = run;
  }
}

const Run* TableRuns::Find(const std::string& name) const {
  const auto found = best_.find(name);
  return found == best_.end() ? nullptr : &found->second;
}

std::optional<Run> RunAgain(const Run& run) {
  Quiet quiet;
  // The filter is matched against the full name, attributes included, so ShortName would not do
  // here.
  benchmark::RunSpecifiedBenchmarks(&quiet, Exactly(run.run_name.str()));
  return quiet.last;
}

}  // namespace bench
