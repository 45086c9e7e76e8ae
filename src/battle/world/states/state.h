#pragma once

#include "base/enum_names.h"
#include "fixed/fixed_num.h"

namespace tz {

class StateMachine;

// Stay; stay unless a break candidate accepts; leave for the successor.
enum class StateProc { Hold, Suspend, End };

enum class StateChange { Success, Failed, OutOfRange };
ENUM_NAMES(StateChange, Success, Failed, OutOfRange);

struct StateId {
  static constexpr int Invalid_StateId = -1;
};

// A state of a StateMachine, which gives it its id.
class IState {
 public:
  virtual ~IState() = default;

  int id() const { return id_; }
  StateMachine* machine() const { return machine_; }

  virtual void OnRegister() = 0;
  // Asked of a break candidate: whether the machine may change to it.
  virtual bool BreakCondition(FixedNum cur_time, IState& from_state) = 0;
  virtual StateChange OnStart(FixedNum cur_time) = 0;
  virtual StateChange OnEnd(FixedNum cur_time) = 0;
  // `delta_time` is the time spent in the state, this step included.
  virtual StateProc OnProcess(FixedNum cur_time, FixedNum delta_time, FixedNum tick) = 0;
  virtual void OnRender(FixedNum cur_time, FixedNum tick) = 0;
  virtual void OnPause(FixedNum cur_time) = 0;
  virtual void OnResume(FixedNum cur_time) = 0;

 private:
  friend class StateMachine;

  int id_ = StateId::Invalid_StateId;
  StateMachine* machine_ = nullptr;
};

// A state that accepts every break and ends at its first step.
class BaseState : public IState {
 public:
  void OnRegister() override {}
  bool BreakCondition(FixedNum, IState&) override { return true; }
  StateChange OnStart(FixedNum) override { return StateChange::Success; }
  StateChange OnEnd(FixedNum) override { return StateChange::Success; }
  StateProc OnProcess(FixedNum, FixedNum, FixedNum) override { return StateProc::End; }
  void OnRender(FixedNum, FixedNum) override {}
  void OnPause(FixedNum) override {}
  void OnResume(FixedNum) override {}
};

}  // namespace tz
