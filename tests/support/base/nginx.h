#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/base/process.h"

namespace test {

// A real nginx that serves a folder on a free loopback port.
class Nginx {
 public:
  explicit Nginx(const std::string& folder);  // throws when it does not come up

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The addresses asked for since the last call, decoded and without their queries.
  std::vector<std::string> TakeRequests();

 private:
  TempDir dir_;
  int port_ = 0;
  size_t requests_taken_ = 0;
  std::optional<Process> process_;
};

}  // namespace test
