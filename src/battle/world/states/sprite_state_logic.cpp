/*
 * Runs a state machine for a sprite logic and passes its changes on to listeners. OnStart
 * subscribes this logic to the machine, whose changes then arrive in OnStateChange.
 */
#include "battle/world/states/sprite_state_logic.h"

#include <algorithm>

namespace tz {

bool SpriteStateLogic::RegisterState(int id, std::unique_ptr<BaseObjState> state, int next_id,
                                     std::vector<int> break_ids, bool is_default, bool is_lazy) {
  if (state) state->set_obj_owner(obj_owner());
  if (is_lazy && std::ranges::count(lazy_states_, id) == 0) lazy_states_.push_back(id);
  // OnStart subscribes only after starting the machine, so a default state entered during that
  // start would go unheard and could not set the sleep itself.
  if (is_lazy && is_default) set_lazy(true);
  return machine_.RegisterState(id, std::move(state), next_id, std::move(break_ids), is_default);
}

bool SpriteStateLogic::Knows(const Listener& listener) const {
  return std::ranges::count(listeners_, listener) + std::ranges::count(to_add_, listener) > 0;
}

bool SpriteStateLogic::RegisterEvent(Listener listener) {
  if (!listener || Knows(listener)) return false;
  to_add_.push_back(std::move(listener));
  return true;
}

void SpriteStateLogic::RemoveEvent(const Listener& listener) {
  if (Knows(listener)) to_remove_.push_back(listener);
}

void SpriteStateLogic::OnStart() {
  machine_.OnStart();
  machine_.RegisterEvent(this);
}

void SpriteStateLogic::OnProcess(FixedNum cur_time, FixedNum tick) {
  listeners_.insert(listeners_.end(), to_add_.begin(), to_add_.end());
  to_add_.clear();
  // Removals come after additions, so a listener both added and removed between two steps is never
  // called.
  for (const Listener& listener : to_remove_) std::erase(listeners_, listener);
  to_remove_.clear();
  machine_.OnProcess(cur_time, tick);
}

void SpriteStateLogic::OnEnd() {
  machine_.OnEnd();
  machine_.RemoveEvent(this);
  listeners_.clear();
}

void SpriteStateLogic::OnStateChange(FixedNum cur_time, int from_state, int to_state) {
  for (size_t i = 0; i < listeners_.size(); ++i) {
    // A listener that ends the logic clears the list during its own call; the index and this copy
    // keep the loop and the listener valid.
    const Listener listener = listeners_[i];
    listener->OnObjStateChange(*this, cur_time, from_state, to_state);
  }
  if (std::ranges::count(lazy_states_, to_state) != 0) set_lazy(true);
}

}  // namespace tz
