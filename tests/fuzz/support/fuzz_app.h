#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/engine/test_app.h"

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An application for one input, so that no state passes from one input to the next: its end
// destroys all process-wide state and its folders. The console keeps quiet, since bad input is
// meant to make errors; a sanitizer's report still reaches standard error.
class FuzzApp : public test::TestApp {
 public:
  FuzzApp();
};

}  // namespace fuzz
