/*
 * Runs one registered state at a time and moves between states. OnProcess steps the current state,
 * and its answer leads to the break candidates or to the successor. Both ways end in
 * CommitChangeState, which exits the old state, tells the listeners and enters the new one. Before
 * OnStart has entered a default state there is no current one, and the hooks do nothing.
 */
#include "battle/world/states/state_machine.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/world/world_host.h"

namespace tz {
namespace {

// A failed hook is logged, and stops nothing.
void Check(StateChange answer, std::string_view hook) {
  if (answer == StateChange::Success) return;
  WorldHost::Get().log_error(fmt::format("Vek.TZ.StateMachine{}", hook));
}

void LogFailedChange(int next_id, StateChange answer) {
  WorldHost::Get().log_error(
      fmt::format("changeState Error!!{}   rt=={}", next_id, base::NameOf(answer)));
}

}  // namespace

IState* StateMachine::StateAt(int id) const {
  return id >= 0 && id < kMaxStates ? nodes_[id].state.get() : nullptr;
}

bool StateMachine::RegisterState(int id, std::unique_ptr<IState> state, int next_id,
                                 std::vector<int> break_ids, bool is_default) {
  if (id < 0 || id >= kMaxStates || !state || StateAt(id)) return false;
  // The id and the machine are set before OnRegister, so that the hook can read them. The node is
  // filled only after it.
  state->id_ = id;
  state->machine_ = this;
  state->OnRegister();
  nodes_[id] = {std::move(state), next_id, std::move(break_ids)};
  if (is_default) default_id_ = id;
  return true;
}

bool StateMachine::RegisterEvent(IStateEvent* listener) {
  if (listener) listeners_.push_back(listener);
  return listener != nullptr;
}

void StateMachine::RemoveEvent(IStateEvent* listener) {
  const auto found = std::ranges::find(listeners_, listener);
  // Drops one entry, so a listener registered twice needs two removals.
  if (found != listeners_.end()) listeners_.erase(found);
}

// The id must name a registered state, which both callers check first. Id and clock change before
// the hook runs, and a failed OnStart leaves the machine in the new state.
StateChange StateMachine::Enter(int id, FixedNum time) {
  current_id_ = id;
  time_in_state_ = 0;
  return StateAt(id)->OnStart(time);
}

void StateMachine::OnStart() {
  if (!StateAt(default_id_)) return WorldHost::Get().log("logic error!");
  Check(Enter(default_id_, WorldHost::Get().engine_time()), "initState Error!!");
}

void StateMachine::OnProcess(FixedNum cur_time, FixedNum tick) {
  IState* const current = GetCurStateIns();
  if (!current) return;
  last_step_time_ = cur_time;
  // Added before the step, so with a tick of 2 the first step is given 2 and the second 4.
  time_in_state_ += tick;
  const StateProc answer = current->OnProcess(cur_time, time_in_state_, tick);
  if (answer == StateProc::Suspend) TryBreak(*current, cur_time);
  // A state without a registered successor fails the change, which is logged, and it is stepped
  // again next time.
  if (answer == StateProc::End) ChangeTo(nodes_[current->id()].next_id, cur_time);
}

void StateMachine::TryBreak(IState& current, FixedNum cur_time) {
  // The order of the list is the priority: the first candidate to accept wins. An id without a
  // state ends the search.
  for (const int id : nodes_[current.id()].break_ids) {
    IState* const candidate = StateAt(id);
    if (!candidate) return LogFailedChange(id, StateChange::Failed);
    if (candidate->BreakCondition(cur_time, current)) return ChangeTo(id, cur_time);
  }
}

void StateMachine::ChangeTo(int next_id, FixedNum cur_time) {
  const StateChange answer = CommitChangeState(next_id, cur_time);
  if (answer != StateChange::Success) LogFailedChange(next_id, answer);
}

StateChange StateMachine::CommitChangeState(int next_id, FixedNum cur_time) {
  IState* const current = GetCurStateIns();
  // Checked before any hook runs, so a refused change leaves the current state running.
  if (!current || !StateAt(next_id)) return StateChange::Failed;
  Check(current->OnEnd(cur_time), "commitChangeState Error!!");
  // By index, since a listener that registers another may make the vector reallocate. One added
  // this way is told of this change too.
  for (size_t i = 0; i < listeners_.size(); ++i) {
    listeners_[i]->OnStateChange(cur_time, current->id(), next_id);
  }
  return Enter(next_id, cur_time);
}

void StateMachine::OnRender(FixedNum cur_time, FixedNum tick) {
  if (IState* const current = GetCurStateIns()) current->OnRender(cur_time, tick);
}

void StateMachine::OnPause() {
  // The pause carries no time of its own, so the state is given that of the last step.
  if (IState* const current = GetCurStateIns()) current->OnPause(last_step_time_);
}

void StateMachine::OnResume() {
  if (IState* const current = GetCurStateIns()) current->OnResume(last_step_time_);
}

void StateMachine::OnEnd() {
  if (IState* const current = GetCurStateIns()) {
    Check(current->OnEnd(WorldHost::Get().engine_time()), "endState Error!!");
  }
}

}  // namespace tz
