/*
 * Lists the living hooks in order of construction and runs those of one phase.
 */
#include "engine/frame_hook.h"

#include <algorithm>
#include <vector>

#include "base/process_state.h"
#include "engine/device/console.h"

namespace engine {
namespace {

struct Hooks {
  std::vector<FrameHook*> all;  // null where one has gone
};
using State = base::ProcessState<Hooks>;

}  // namespace

FrameHook::FrameHook(FramePhase phase, base::Action action)
    : phase_(phase), action_(std::move(action)) {
  State::Get().all.push_back(this);
}

FrameHook::~FrameHook() {
  // Nulled, not erased, so that the entries do not shift under a running RunPhase.
  if (Hooks* const hooks = State::IfCreated()) std::ranges::replace(hooks->all, this, nullptr);
}

void FrameHook::RunPhase(FramePhase phase) {
  std::vector<FrameHook*>& hooks = State::Get().all;
  // By index, since an action may add a hook and so move the vector's storage.
  for (size_t i = 0; i < hooks.size(); ++i) {
    if (hooks[i] && hooks[i]->phase_ == phase) Guarded(hooks[i]->action_);
  }
  std::erase(hooks, nullptr);
}

}  // namespace engine
