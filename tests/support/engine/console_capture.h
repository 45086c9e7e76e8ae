#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Takes the engine console's lines. A warning or error that nobody claimed fails the test.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();

  // Claims the lines so far, of any level, that contain `text`, and answers them.
  std::vector<std::string> TakeLines(std::string_view text = {});

  // Claims them too, and fails the test unless there are `count`.
  void ExpectLogged(std::string_view text, size_t count = 1);

 private:
  struct Lines;
  std::unique_ptr<Lines> lines_;
};

}  // namespace test
