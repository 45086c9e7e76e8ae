#pragma once

#include <functional>
#include <optional>
#include <thread>

namespace fuzz {

// Waits for what the I/O thread delivers. The fuzzer's time-out is the limit.
template <class T>
T Await(const std::function<std::optional<T>()>& poll) {
  for (;;) {
    if (std::optional<T> value = poll()) return std::move(*value);
    std::this_thread::yield();
  }
}

}  // namespace fuzz
