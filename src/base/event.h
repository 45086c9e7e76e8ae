#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "base/callback.h"

namespace base {

// Handlers called in the order they were added. Raising walks a snapshot without allocating, so a
// handler may add, remove, or destroy the event's holder; changes count from the next raise.
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  // The count goes with the handlers, and one moved from is empty.
  Event(Event&& other) noexcept
      : handlers_(std::move(other.handlers_)), count_(std::exchange(other.count_, 0)) {}
  Event& operator=(Event&& other) noexcept {
    if (this == &other) return *this;
    handlers_ = std::move(other.handlers_);
    count_ = std::exchange(other.count_, 0);
    return *this;
  }

  void Add(Handler handler) {
    if (!handler) return;
    auto changed = std::make_shared<Handler[]>(count_ + 1);
    std::copy_n(handlers_.get(), count_, changed.get());
    changed[count_] = std::move(handler);
    handlers_ = std::move(changed);
    ++count_;
  }

  // Removes the latest handler that equals `handler`.
  void Remove(const Handler& handler) {
    for (size_t i = count_; i-- > 0;) {
      if (handlers_[i] != handler) continue;
      if (count_ == 1) {
        Clear();  // a raise under way keeps its snapshot
        return;
      }
      auto changed = std::make_shared<Handler[]>(count_ - 1);
      std::copy_n(handlers_.get(), i, changed.get());
      std::copy(handlers_.get() + i + 1, handlers_.get() + count_, changed.get() + i);
      handlers_ = std::move(changed);
      --count_;
      return;
    }
  }

  void Clear() {
    handlers_.reset();
    count_ = 0;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  void operator()(Args... args) const {
    // Copied first: a handler may destroy this event.
    const std::shared_ptr<const Handler[]> snapshot = handlers_;
    const size_t count = count_;
    for (size_t i = 0; i < count; ++i) snapshot[i](args...);
  }

 private:
  // The handlers in one allocation, never changed once shared.
  std::shared_ptr<const Handler[]> handlers_;
  size_t count_ = 0;
};

}  // namespace base
