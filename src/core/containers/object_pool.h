#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/process_state.h"

namespace tz {

// A stack of spare objects, for work that would otherwise allocate every frame.
template <class T>
class ObjectPool {
 public:
  using Action = base::Callback<void(T&)>;

  ObjectPool(Action on_get, Action on_release, int max_count)
      : on_get_(std::move(on_get)), on_release_(std::move(on_release)) {
    set_max_count(max_count);
  }

  int Count() const { return static_cast<int>(spares_.size()); }
  int max_count() const { return max_count_; }

  // Lowering it drops nothing that is already held.
  void set_max_count(int max_count) {
    max_count_ = max_count;
    if (max_count > 0) spares_.reserve(max_count);  // so that Release never allocates
  }

  std::unique_ptr<T> Get() {
    std::unique_ptr<T> element;
    if (spares_.empty()) {
      element = std::make_unique<T>();
    } else {
      element = std::move(spares_.back());
      spares_.pop_back();
    }
    on_get_(*element);
    return element;
  }

  void Release(std::unique_ptr<T> element) {
    if (!element) return;
    on_release_(*element);
    if (Count() < max_count_) spares_.push_back(std::move(element));
  }

 private:
  std::vector<std::unique_ptr<T>> spares_;
  Action on_get_;
  Action on_release_;
  int max_count_ = 0;
};

// The process-wide pool of empty containers of one type, which keep their capacity.
template <class Container>
class ContainerPool {
 public:
  static std::unique_ptr<Container> Get() { return Spares::Get().Get(); }
  static void Release(std::unique_ptr<Container> used) { Spares::Get().Release(std::move(used)); }
  static void Clear(Container& container) { container.clear(); }

 private:
  static constexpr int kMaxSpares = 100;

  struct Pool : ObjectPool<Container> {
    Pool() : ObjectPool<Container>(nullptr, &Clear, kMaxSpares) {}
  };
  using Spares = base::ProcessState<Pool>;
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;

template <class T>
using SetPool = ContainerPool<std::unordered_set<T>>;

}  // namespace tz
