#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/base/temp_dir.h"

namespace test {

// A program that a test has started, in an empty current directory. One that is still running when
// this goes is killed.
class Process {
 public:
  struct Result {
    int status;  // 128 + the signal's number for one that a signal ended
    std::string out;
    std::string err;
    long peak_kilobytes = 0;  // the most memory it held at once
  };

  // A program without a slash is looked for in PATH. `environment` holds "NAME=value" texts, which
  // are added to the test's own.
  explicit Process(const std::vector<std::string>& command,
                   const std::vector<std::string>& environment = {});
  ~Process();

  // So far.
  std::string out() const { return dir_.Read("out"); }
  std::string err() const { return dir_.Read("err"); }

  // False when it ends, or the time is up, before `text` is on its standard output.
  [[nodiscard]] bool WaitForOutput(std::string_view text, double seconds = 120);
  void Signal(int signal);

  // Kills it when the time is up.
  Result Wait(double seconds = 300);

 private:
  bool HasEnded();

  TempDir dir_;
  pid_t id_ = 0;
  std::optional<int> status_;
  long peak_kilobytes_ = 0;
};

// The names of the threads of the test's own process.
std::vector<std::string> ThreadNames();

}  // namespace test
