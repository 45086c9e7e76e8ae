#pragma once

#include <functional>
#include <memory>

#include "engine/application.h"
#include "support/base/temp_dir.h"

namespace test {

// A fast application over a temporary folder: dir() / "package" is its package and
// dir() / "data" its writable folder. Serves tests and benchmarks alike.
class TestApp {
 public:
  TestApp();

  const TempDir& dir() const { return dir_; }
  engine::Application& app() { return *app_; }

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);  // of engine time

  // Runs frames until `done`, giving threads and sockets a millisecond between frames. False
  // after `real_seconds` without it.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double real_seconds = 60);

  // Ends the application and starts another over the same folders, with `options`.
  void Restart();
  engine::Application::Options options;

 protected:
  void Stop() { app_.reset(); }

 private:
  TempDir dir_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace test
