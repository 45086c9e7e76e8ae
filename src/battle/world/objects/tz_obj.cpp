/*
 * Runs the logics and timers of one world object. Process scales the tick by the speed, updates
 * the timers and then steps the logics, whose entries carry a copy of their paused, lazy and idle
 * flags; TellOwner and CopyFlags keep that copy current. Logics may change the list from within a
 * call, so the walks go by index and hold the logic they are at.
 */
#include "battle/world/objects/tz_obj.h"

#include "base/error.h"

namespace tz {

// A logic may add and remove logics, itself included.
template <class Visit>
void TzObj::ForEachLogic(Visit visit) {
  // The size is read anew each time, so a logic added by a call is visited too.
  for (size_t i = 0; i < logics_.size(); ++i) {
    const std::shared_ptr<BasicObjLogic> logic = logics_[i].logic;
    visit(*logic);
  }
}

void TzObj::Create(const TzObjectVO&) { valid_ = true; }

void TzObj::Destroy() {
  valid_ = false;
  RemoveObjLogics();
  // Comes last, so that timers set by an OnEnd go too.
  timers_.RemoveAllTimer();
}

void TzObj::Pause() {
  paused_ = true;
  PauseLogic();
}

void TzObj::Resume() {
  paused_ = false;
  ResumeLogic();
}

void TzObj::set_speed(FixedNum rate) {
  if (rate == speed_) return;
  OnSpeed(rate);
  speed_ = rate;
}

void TzObj::Process(FixedNum cur_time, FixedNum tick) {
  const FixedNum scaled = tick * speed_;
  timers_.UpdateTimer(*this, scaled);
  LogicProcess(cur_time, scaled);
}

std::shared_ptr<BasicObjLogic> TzObj::logic(int slot) const {
  if (slot < 0 || slot >= LogicGroup::kSlotCount) {
    base::Throw("logic slot {} is out of range (0 to {})", slot, LogicGroup::kSlotCount - 1);
  }
  for (const ObjLogicElment& entry : logics_) {
    if (entry.slot == slot) return entry.logic;
  }
  return nullptr;
}

bool TzObj::AddObjLogic(std::shared_ptr<BasicObjLogic> added, FixedNum tick_wish) {
  const int slot = added->logic_name();
  if (logic(slot)) return false;
  added->owner_ = weak_from_this();
  BasicObjLogic& logic = *added;
  logics_.push_back({std::move(added), tick_wish, 0, slot});
  // Flags set before there was an owner, as by set_idle in a constructor, reach the entry here.
  CopyFlags(logic);
  return true;
}

void TzObj::CopyFlags(const BasicObjLogic& logic) {
  for (ObjLogicElment& entry : logics_) {
    if (entry.logic.get() != &logic) continue;
    entry.asleep = logic.paused_ || logic.lazy_;
    entry.idle = logic.idle_;
  }
}

// A logic that has left its owner finds no place there, and one whose owner is going needs none.
void BasicObjLogic::TellOwner() {
  if (const std::shared_ptr<TzObj> owner = owner_.lock()) owner->CopyFlags(*this);
}

bool TzObj::RemoveObjLogic(int slot) {
  const std::shared_ptr<BasicObjLogic> removed = logic(slot);
  if (!removed) return false;
  // Runs while the entry is still in place, so that OnEnd can find its logic by slot.
  removed->OnEnd();
  std::erase_if(logics_, [slot](const ObjLogicElment& entry) { return entry.slot == slot; });
  return true;
}

void TzObj::RemoveObjLogics() {
  for (int slot = 0; slot < LogicGroup::kSlotCount && !logics_.empty(); ++slot) {
    RemoveObjLogic(slot);
  }
  // Drops logics that an OnEnd added to a slot already passed.
  logics_.clear();
}

void TzObj::StartLogic() {
  // Starting also lifts a pause, without OnResume.
  paused_ = false;
  ForEachLogic([](BasicObjLogic& logic) { logic.OnStart(); });
}

void TzObj::EndLogic() {
  ForEachLogic([](BasicObjLogic& logic) { logic.OnEnd(); });
}

void TzObj::SpeedLogic(FixedNum rate) {
  ForEachLogic([rate](BasicObjLogic& logic) { logic.OnSpeed(rate); });
}

void TzObj::PauseLogic() {
  ForEachLogic([](BasicObjLogic& logic) { logic.OnPause(); });
}

void TzObj::ResumeLogic() {
  ForEachLogic([](BasicObjLogic& logic) { logic.OnResume(); });
}

void TzObj::PauseLogic(int slot) {
  const std::shared_ptr<BasicObjLogic> found = logic(slot);
  if (!found || found->paused_) return;
  found->paused_ = true;
  CopyFlags(*found);
  found->OnPause();
}

void TzObj::ResumeLogic(int slot) {
  const std::shared_ptr<BasicObjLogic> found = logic(slot);
  if (!found || !found->paused_) return;
  found->paused_ = false;
  CopyFlags(*found);
  found->OnResume();
}

bool TzObj::IsPauseLogic(int slot) const {
  const std::shared_ptr<BasicObjLogic> found = logic(slot);
  return found && found->paused_;
}

void TzObj::LogicProcess(FixedNum cur_time, FixedNum tick) {
  for (size_t i = 0; i < logics_.size(); ++i) {
    ObjLogicElment& entry = logics_[i];
    if (entry.asleep) continue;
    FixedNum logic_tick = tick;
    if (entry.tick_expect != 0) {
      // With a wish of 0.1 and ticks of 0.04, the third call gathers 0.12, steps with 0.1 and
      // keeps 0.02. There is at most one step a call, and exactly 0.1 still waits.
      entry.tick_sum += tick;
      if (entry.tick_sum <= entry.tick_expect) continue;
      entry.tick_sum -= entry.tick_expect;
      logic_tick = entry.tick_expect;
    }
    // Tested after the gathering, so that an idle logic goes on using up its time; a sleeping one
    // gathers nothing.
    if (entry.idle) continue;
    const std::shared_ptr<BasicObjLogic> running = entry.logic;
    // `entry` must not be used after this call, which may add a logic and move the list.
    running->OnProcess(cur_time, logic_tick);
  }
}

void TzObj::LogicRender(FixedNum cur_time, FixedNum tick) {
  ForEachLogic([&](BasicObjLogic& logic) {
    // Lazy and idle logics are still rendered.
    if (!logic.paused_) logic.OnRender(cur_time, tick);
  });
}

}  // namespace tz
