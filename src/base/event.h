#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/callback.h"

namespace base {

// Handlers called in the order they were added. Raising walks a snapshot without allocating, so a
// handler may add, remove, or destroy the event's holder; changes count from the next raise.
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    auto changed = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    changed->push_back(std::move(handler));
    handlers_ = std::move(changed);
  }

  // Removes the latest handler that equals `handler`.
  void Remove(const Handler& handler) {
    for (size_t i = size(); i-- > 0;) {
      if ((*handlers_)[i] != handler) continue;
      if (size() == 1) {
        handlers_.reset();  // a raise under way keeps its snapshot
        return;
      }
      auto changed = std::make_shared<List>(*handlers_);
      changed->erase(changed->begin() + static_cast<std::ptrdiff_t>(i));
      handlers_ = std::move(changed);
      return;
    }
  }

  void Clear() { handlers_.reset(); }
  size_t size() const { return handlers_ ? handlers_->size() : 0; }
  bool empty() const { return size() == 0; }

  void operator()(Args... args) const {
    if (const std::shared_ptr<const List> snapshot = handlers_) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> handlers_;
};

}  // namespace base
