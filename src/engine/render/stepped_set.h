#pragma once

#include <vector>

#include "base/process_state.h"
#include "engine/frame_hook.h"

namespace engine {

// The enabled components of one class, whose StepFrame runs in one phase of every frame. A step
// must not enable or disable anything.
template <class T, FramePhase kPhase>
class SteppedSet {
 public:
  static void Add(T& member) { Get().members_.push_back(&member); }
  static void Remove(T& member) { std::erase(Get().members_, &member); }

 private:
  static SteppedSet& Get() { return base::ProcessState<SteppedSet>::Get(); }

  void StepAll() {
    for (T* const member : members_) member->StepFrame();
  }

  std::vector<T*> members_;
  FrameHook hook_{kPhase, [this] { StepAll(); }};
};

}  // namespace engine
