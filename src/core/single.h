#pragma once

#include "base/process_state.h"

namespace tz {

// Base of the plain managers: T is made on first use and lives as long as the application.
// The first use must be on the main thread.
template <class T>
class Single {
 public:
  static T& Instance() { return base::ProcessState<T>::Get(); }

  // Runs T's OnDestroy, when it has one, and drops the instance; the next use makes a new one.
  static void DestroyInstance() {
    if constexpr (requires(T & manager) { manager.OnDestroy(); }) {
      if (T* const instance = base::ProcessState<T>::IfCreated()) instance->OnDestroy();
    }
    base::ProcessState<T>::Reset();
  }

  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

 protected:
  Single() = default;
  ~Single() = default;
};

}  // namespace tz
