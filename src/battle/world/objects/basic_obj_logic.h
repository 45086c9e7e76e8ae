#pragma once

#include <memory>

#include "battle/world/objects/checked_cast.h"
#include "battle/world/objects/logic_group.h"
#include "fixed/fixed_num.h"

namespace tz {

class TzObj;

// A piece of behaviour in one of a world object's slots.
class BasicObjLogic : public std::enable_shared_from_this<BasicObjLogic> {
 public:
  explicit BasicObjLogic(int logic_name = -1) : logic_name_(logic_name) {}
  virtual ~BasicObjLogic() = default;

  virtual void OnStart() {}
  virtual void OnProcess(FixedNum /*cur_time*/, FixedNum /*tick*/) {}
  virtual void OnRender(FixedNum /*cur_time*/, FixedNum /*tick*/) {}
  virtual void OnEnd() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnSpeed(FixedNum /*rate*/) {}

  // The slot it takes when it is added: a LogicGroup number.
  int logic_name() const { return logic_name_; }
  void set_logic_name(int slot) { logic_name_ = slot; }

  // A lazy logic sleeps through logic steps until something wakes it.
  bool lazy() const { return lazy_; }
  void set_lazy(bool lazy) {
    lazy_ = lazy;
    TellOwner();
  }

  bool paused() const { return paused_; }
  // An idle logic has nothing to do in a logic step, so its owner does not call it then; a
  // `tick_wish` still gathers.
  bool idle() const { return idle_; }
  std::shared_ptr<TzObj> obj_owner() const { return owner_.lock(); }

 protected:
  void set_idle(bool idle) {
    idle_ = idle;
    TellOwner();
  }

  template <class T>
  std::shared_ptr<T> OwnerAs() const {
    return CheckedCast<T>(obj_owner(), "the owner of logic", logic_name_);
  }

  // An event handler that calls `member` while this logic lives. Each is equal only to its
  // copies, so a logic keeps the handler it attached in order to remove it.
  template <class Handler, class Logic, class... Args>
  Handler HandlerFor(void (Logic::*member)(Args...)) {
    return Handler([weak = weak_from_this(), member](Args... args) {
      if (const auto self = weak.lock()) (static_cast<Logic&>(*self).*member)(args...);
    });
  }

 private:
  friend class TzObj;

  // The owner's logic steps read a copy of the flags beside the logic's place in its list, so that
  // a step over logics with nothing to do touches none of them.
  void TellOwner();

  int logic_name_;
  bool lazy_ = false;
  bool paused_ = false;
  bool idle_ = false;
  std::weak_ptr<TzObj> owner_;
};

// The base of values that are handed to a logic, which owns them, and that may wake it.
class LogicMVo {
 public:
  explicit LogicMVo(BasicObjLogic& logic) : logic_(logic) {}

 protected:
  void WakeLogic() { logic_.set_lazy(false); }

 private:
  BasicObjLogic& logic_;
};

}  // namespace tz
