#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "battle/world/objects/basic_sprite_logic.h"
#include "battle/world/states/basic_sprite_state.h"
#include "battle/world/states/state_machine.h"

namespace tz {

class SpriteStateLogic;

class ITzObjStateEvent {
 public:
  virtual ~ITzObjStateEvent() = default;

  virtual void OnObjStateChange(SpriteStateLogic& logic, FixedNum cur_time, int from_state,
                                int to_state) = 0;
};

using cbOnState = base::Callback<void(SpriteStateLogic&, FixedNum cur_time, int from, int to)>;

// A listener made of a callback.
class TzObjStateEvent final : public ITzObjStateEvent {
 public:
  explicit TzObjStateEvent(cbOnState callback = {}) : callback_(std::move(callback)) {}

  void SetEvent(cbOnState callback) { callback_ = std::move(callback); }
  void OnObjStateChange(SpriteStateLogic& logic, FixedNum cur_time, int from, int to) override {
    callback_(logic, cur_time, from, to);
  }

 private:
  cbOnState callback_;
};

// A sprite logic that steps a state machine and relays its changes. Entering a lazy state puts the
// logic to sleep; waking it is up to whoever gives it work.
class SpriteStateLogic : public BasicSpriteLogic, public IStateEvent {
 public:
  using Listener = std::shared_ptr<ITzObjStateEvent>;

  using BasicSpriteLogic::BasicSpriteLogic;

  bool RegisterState(int id, std::unique_ptr<BaseObjState> state, int next_id,
                     std::vector<int> break_ids, bool is_default = false, bool is_lazy = false);

  // Both take effect at the start of the next step. False for a listener it already has.
  bool RegisterEvent(Listener listener);
  void RemoveEvent(const Listener& listener);

  int cur_state_id() const { return machine_.cur_state_id(); }
  IState* GetCurStateIns() const { return machine_.GetCurStateIns(); }

  void OnStart() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  void OnRender(FixedNum cur_time, FixedNum tick) override { machine_.OnRender(cur_time, tick); }
  void OnPause() override { machine_.OnPause(); }
  void OnResume() override { machine_.OnResume(); }
  void OnEnd() override;
  void OnStateChange(FixedNum cur_time, int from_state, int to_state) override;

 private:
  bool Knows(const Listener& listener) const;

  StateMachine machine_;
  std::vector<Listener> listeners_;
  std::vector<Listener> to_add_;
  std::vector<Listener> to_remove_;
  std::vector<int> lazy_states_;
};

}  // namespace tz
