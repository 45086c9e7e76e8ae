/*
 * Checks that a captured trace names the calling method without template arguments or signature,
 * and that a trace written inside a signal handler reaches the code that was interrupted.
 */
#include "engine/device/stack_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

namespace engine {

// Outside the unnamed namespace, so that its frames have plain names.
template <class T>
struct Suspect {
  template <class U>
  [[gnu::noinline]] StackFrame Where(U) const {
    return CaptureStackTrace().front();
  }

  [[gnu::noinline]] static void Crash() {
    std::raise(SIGABRT);
    // Reached if the handler returns; status 0 then fails the test, which expects the handler's 3.
    _exit(0);
  }
};

namespace {

TEST(StackTraceTest, NamesTheCallerWithoutItsSignature) {
  const StackFrame frame = Suspect<std::pair<int, char>>().Where(std::string());
  EXPECT_EQ(frame.type, "engine::Suspect");
  EXPECT_EQ(frame.method, "Where");
  EXPECT_TRUE(frame.file.ends_with("stack_trace_test.cpp")) << frame.file;
}

TEST(StackTraceDeathTest, ASignalHandlerSeesTheInterruptedCode) {
  const auto crash = [] {
    PrepareStackTraces();
    std::signal(SIGABRT, [](int) {
      WriteStackTrace(STDERR_FILENO);
      _exit(3);
    });
    Suspect<int>::Crash();
  };
  EXPECT_EXIT(crash(), testing::ExitedWithCode(3), "Crash.* \\(.*stack_trace_test.cpp:[1-9]");
}

}  // namespace
}  // namespace engine
