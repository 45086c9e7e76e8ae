#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/world/states/state.h"

namespace tz {

class IStateEvent {
 public:
  virtual ~IStateEvent() = default;

  // Between the old state's exit and the new one's entry; the machine still has the old id.
  virtual void OnStateChange(FixedNum cur_time, int from_state, int to_state) = 0;
};

// Up to ten states, each with a successor and a list of candidates that may break into it.
class StateMachine {
 public:
  static constexpr int kMaxStates = 10;

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // False for no state, and for an id that is taken or outside 0 to 9.
  bool RegisterState(int id, std::unique_ptr<IState> state, int next_id, std::vector<int> break_ids,
                     bool is_default);

  // Listeners are not owned. One that is registered twice is told twice.
  bool RegisterEvent(IStateEvent* listener);
  void RemoveEvent(IStateEvent* listener);

  // Enters the default state, without an exit from the current one and without telling listeners.
  void OnStart();
  void OnProcess(FixedNum cur_time, FixedNum tick);
  void OnRender(FixedNum cur_time, FixedNum tick);
  void OnPause();
  void OnResume();
  void OnEnd();

  // Answers what the new state's entry answers. An id that names no state fails and changes
  // nothing.
  StateChange CommitChangeState(int next_id, FixedNum cur_time);

  int cur_state_id() const { return current_id_; }
  IState* GetCurStateIns() const { return StateAt(current_id_); }

 private:
  struct StateNode {
    std::unique_ptr<IState> state;
    int next_id = StateId::Invalid_StateId;
    std::vector<int> break_ids;
  };

  IState* StateAt(int id) const;
  StateChange Enter(int id, FixedNum time);
  void TryBreak(IState& current, FixedNum cur_time);
  void ChangeTo(int next_id, FixedNum cur_time);

  std::array<StateNode, kMaxStates> nodes_;
  std::vector<IStateEvent*> listeners_;
  int default_id_ = StateId::Invalid_StateId;
  int current_id_ = StateId::Invalid_StateId;
  FixedNum last_step_time_;
  FixedNum time_in_state_;
};

}  // namespace tz
