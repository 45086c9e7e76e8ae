/*
 * Owns one engine application at a time and drives it by hand, frame by frame. The constructor
 * fills in the options and starts the first application through Restart. The Run methods differ in
 * what ends them: a count of frames, an amount of engine time, or a condition with a limit in real
 * time.
 */
#include "support/engine/test_app.h"

#include <chrono>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/time.h"

namespace test {

TestApp::TestApp() {
  options.info = {"com.example.test", "1.0.0", "1.0.0", "http://127.0.0.1:1",
                  "https://127.0.0.1:1/"};
  options.data_path = dir_ / "package";
  options.persistent_data_path = dir_ / "data";
  options.fast = true;
  Restart();
}

void TestApp::Restart() {
  app_.reset();
  app_ = std::make_unique<engine::Application>(options);
  engine::Device::Get().language = engine::SystemLanguage::English;
}

void TestApp::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->RunFrame();
}

void TestApp::RunSeconds(float seconds) {
  // The microsecond of slack keeps rounding in the summed frame times from costing an extra frame.
  const double due = engine::Time::precise_time() + seconds - 1e-6;
  while (engine::Time::precise_time() < due) app_->RunFrame();
}

bool TestApp::RunUntil(const std::function<bool()>& done, double real_seconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app_->RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
