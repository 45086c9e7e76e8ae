/*
 * Collects the lines that the engine's console writes and turns leftover warnings and errors into
 * test failures. The redirect appends to a list, TakeLines removes what a test claims, and the
 * destructor reports the rest.
 */
#include "support/engine/console_capture.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/device/console.h"

namespace test {

using engine::Console;

struct ConsoleCapture::Lines {
  std::mutex mutex;
  std::vector<std::pair<Console::Level, std::string>> unclaimed;
};

ConsoleCapture::ConsoleCapture() : lines_(std::make_unique<Lines>()) {
  // The callback holds `this`, so the redirect must be lifted before the object goes. The lock
  // lets lines arrive while another thread claims some.
  Console::Redirect([this](Console::Level level, std::string_view text) {
    const std::lock_guard lock(lines_->mutex);
    lines_->unclaimed.emplace_back(level, text);
  });
}

ConsoleCapture::~ConsoleCapture() {
  Console::Redirect(nullptr);
  for (const auto& [level, text] : lines_->unclaimed) {
    if (level != Console::Level::kInfo) ADD_FAILURE() << "unexpected on the console: " << text;
  }
}

std::vector<std::string> ConsoleCapture::TakeLines(std::string_view text) {
  const std::lock_guard lock(lines_->mutex);
  std::vector<std::string> taken;
  // An empty text is found in every line and so claims them all. Lines that do not match stay for
  // a later claim.
  std::erase_if(lines_->unclaimed, [&](const auto& line) {
    if (line.second.find(text) == std::string::npos) return false;
    taken.push_back(line.second);
    return true;
  });
  return taken;
}

void ConsoleCapture::ExpectLogged(std::string_view text, size_t count) {
  EXPECT_EQ(TakeLines(text).size(), count) << "console lines containing: " << text;
}

}  // namespace test
