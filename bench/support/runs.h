#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Run = benchmark::BenchmarkReporter::Run;

// A benchmark's name as targets give it: "Step/5000", without the library's attributes such as
// "/iterations:900" or "/real_time".
std::string ShortName(const Run& run);

// The time of one iteration, or of one item where the benchmark counts items, in seconds of the
// thread's CPU time, as the library counts items, unless the benchmark asks for real time or for
// the CPU time of the whole process: time that other programs take from the benchmark is no cost
// of its own.
double Cost(const Run& run);

// Every benchmark of the program, run once and printed as a table; keeps the fastest iteration run
// of each when the library repeats them.
class TableRuns : public benchmark::ConsoleReporter {
 public:
  TableRuns() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;

  const Run* Find(const std::string& name) const;

 private:
  std::map<std::string, Run> best_;
};

// Runs that one benchmark again on its own, printing nothing. Nothing when it failed.
std::optional<Run> RunAgain(const Run& run);

}  // namespace bench
