#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/objects/basic_obj_logic.h"
#include "battle/world/objects/obj_timers.h"
#include "battle/world/objects/tz_object_vo.h"

namespace tz {

// An object of the battle world: a uid, a speed rate, timers and slots for logics. Always held by
// shared_ptr. All times are seconds of logic time.
class TzObj : public std::enable_shared_from_this<TzObj> {
 public:
  explicit TzObj(int32_t uid) : uid_(uid) {}
  virtual ~TzObj() = default;

  bool operator==(const TzObj& other) const { return uid_ == other.uid_; }
  virtual std::string_view class_name() const { return "TzObj"; }

  int32_t uid() const { return uid_; }
  void set_uid(int32_t uid) { uid_ = uid; }

  // True from Create until Destroy, which is harmless to repeat.
  bool valid() const { return valid_; }
  virtual void Create(const TzObjectVO& vo);
  virtual void Destroy();

  bool paused() const { return paused_; }
  virtual void Pause();
  virtual void Resume();

  // Scales every tick the object receives.
  FixedNum speed() const { return speed_; }
  void set_speed(FixedNum rate);

  virtual void Process(FixedNum cur_time, FixedNum tick);
  void Render(FixedNum cur_time, FixedNum tick) { LogicRender(cur_time, tick * speed_); }
  virtual void DebugDraw() const {}

  ObjTimers& timers() { return timers_; }

  // A slot number outside 0 to 20 is an error in all that follows.

  // False when the logic's slot is taken. Adding does not start it. With a `tick_wish` other than
  // 0, the logic is stepped with that tick whenever more than that has gathered.
  bool AddObjLogic(std::shared_ptr<BasicObjLogic> logic, FixedNum tick_wish = 0);
  bool RemoveObjLogic(int slot);
  void RemoveObjLogics();  // in slot order; everything else goes in the order of adding

  // Null for an empty slot; a logic of another class is an error.
  std::shared_ptr<BasicObjLogic> logic(int slot) const;
  template <class T>
  std::shared_ptr<T> logic(int slot) const {
    return CheckedCast<T>(logic(slot), "the logic in slot", slot);
  }

  void StartLogic();
  void EndLogic();
  void SpeedLogic(FixedNum rate);

  // These two only tell the logics; those with a slot also stop and restart its stepping.
  void PauseLogic();
  void ResumeLogic();
  void PauseLogic(int slot);
  void ResumeLogic(int slot);
  bool IsPauseLogic(int slot) const;

  void LogicProcess(FixedNum cur_time, FixedNum tick);
  void LogicRender(FixedNum cur_time, FixedNum tick);

 protected:
  // Runs before the new rate is stored.
  virtual void OnSpeed(FixedNum rate) { SpeedLogic(rate); }

 private:
  friend class TzObjectManager;
  enum class Membership : uint8_t { Outside, Held, Leaving };

  struct ObjLogicElment {
    std::shared_ptr<BasicObjLogic> logic;
    FixedNum tick_expect;
    FixedNum tick_sum;
    int slot;
    // The logic's own flags as they last changed: paused or lazy, and idle.
    bool asleep = false;
    bool idle = false;
  };

  friend class BasicObjLogic;
  void CopyFlags(const BasicObjLogic& logic);

  template <class Visit>
  void ForEachLogic(Visit visit);

  int32_t uid_;
  bool valid_ = false;
  bool paused_ = false;
  Membership membership_ = Membership::Outside;
  FixedNum speed_ = 1;
  std::vector<ObjLogicElment> logics_;
  ObjTimers timers_;
};

}  // namespace tz
