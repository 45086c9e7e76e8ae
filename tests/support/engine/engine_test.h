#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector.h"
#include "support/engine/console_capture.h"
#include "support/engine/test_app.h"

namespace test {

// The fixture of tests that need an application. The console is watched until that has ended.
class EngineTest : public testing::Test, public ConsoleCapture, public TestApp {};

// EXPECT_TRUE(Near(position, {1, 2, 3}));
inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                     float tolerance = 1e-4f) {
  if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "is " << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace test
