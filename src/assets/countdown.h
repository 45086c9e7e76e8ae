#pragma once

#include <cstddef>
#include <utility>

#include "base/callback.h"

namespace tz {

// An action that runs `done` at its `count`th call; its copies count together. With a count of 0,
// `done` runs now.
inline base::Action Countdown(size_t count, base::Action done) {
  if (count == 0) done();
  return [count, done = std::move(done)]() mutable {
    if (count > 0 && --count == 0) done();
  };
}

}  // namespace tz
