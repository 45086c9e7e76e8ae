/*
 * Plays a sequence's items on a model's instance: each waits out its start time, then its action
 * renders until it is done and leaves the list. Start fills the list and Step drives it. Actions
 * may call back into the sequence, so the walks go by index and stop once Clear has raised the
 * version. Walking backward lets the current item be erased without skipping another.
 */
#include "battle/models/sequences/active_sequence.h"

#include <algorithm>
#include <utility>

#include "battle/models/sequences/sprite_anim_active.h"
#include "battle/models/sequences/sprite_effect_active.h"

namespace tz {
namespace {

std::shared_ptr<IActive> MakeAction(const ActiveItemConfigVo& config) {
  if (config.anim) return std::make_shared<SpriteAnimActive>(*config.anim);
  if (config.effect) return std::make_shared<SpriteEffectActive>(*config.effect);
  // Begin takes such an item out of the list when its time comes.
  return nullptr;
}

}  // namespace

// Taking an effect from its pool or giving it back wakes components, which may do anything.
template <class Visit>
void ActiveSequence::ForEachAction(Visit visit, bool started_too) {
  const unsigned version = version_;
  for (size_t i = 0; version == version_ && i < items_.size(); ++i) {
    if (items_[i].started && !started_too) continue;
    // The copied pointer keeps the action alive if the visit empties the list.
    if (const std::shared_ptr<IActive> action = items_[i].active) visit(*action);
  }
}

template <class Visit>
void ActiveSequence::ForEachIndexBackward(Visit visit) {
  const unsigned version = version_;
  for (size_t i = items_.size(); version == version_ && i-- > 0;) {
    // A visit may also remove other items without raising the version, so the index is checked
    // again.
    if (i < items_.size()) visit(i);
  }
}

void ActiveSequence::Start(std::string name, const ActiveInfoConfigVo& config) {
  Clear();
  name_ = std::move(name);
  for (const ActiveItemConfigVo& item : config.items) {
    items_.push_back({.active = MakeAction(item), .start_time = item.time});
  }
}

void ActiveSequence::Stop() {
  name_ = "";
  // The items stay in the list, so a later Clear ends their actions again.
  ForEachAction([](IActive& action) { action.OnEnd(); });
}

void ActiveSequence::Clear() {
  // The version rises and the list is emptied before the first OnEnd, so an action that calls back
  // finds no old items and outer walks stop.
  ++version_;
  for (const ActiveItem& item : std::exchange(items_, {})) {
    if (item.active) item.active->OnEnd();
  }
}

void ActiveSequence::Begin(size_t index, engine::GameObject& model) {
  if (const std::shared_ptr<IActive> action = items_[index].active) {
    // Marked before OnStart, so that a call back from there does not start it twice.
    items_[index].started = true;
    action->OnStart(model);
  } else {
    items_.erase(items_.begin() + static_cast<ptrdiff_t>(index));
  }
}

void ActiveSequence::StartAllNow(engine::GameObject& model) {
  ForEachIndexBackward([&](size_t i) {
    if (!items_[i].started) Begin(i, model);
  });
}

bool ActiveSequence::Step(engine::GameObject& model, float cur_time, float tick) {
  bool turn_finished = false;
  ForEachIndexBackward([&](size_t i) {
    ActiveItem& item = items_[i];
    if (!item.started) {
      // With 0.05 left and ticks of 0.02, the item starts on the third step. Its first OnRender
      // comes a step later.
      item.start_time -= tick;
      if (item.start_time > 0) return;
      // Read before Begin, which erases an item without an action and leaves this reference
      // dangling.
      if (!item.active && item.angle != 0) turn_finished = true;
      Begin(i, model);
    } else if (item.active->OnRender(cur_time, tick)) {
      // Moved out and erased before OnEnd, which may itself change the list.
      const ActiveItem done = std::move(item);
      items_.erase(items_.begin() + static_cast<ptrdiff_t>(i));
      if (done.angle != 0) turn_finished = true;
      done.active->OnEnd();
    }
  });
  return turn_finished;
}

void ActiveSequence::Pause(const engine::Handle<engine::GameObject>& model) {
  // Actions already started are told only while the model has an instance.
  ForEachAction([](IActive& action) { action.OnPause(); }, static_cast<bool>(model));
}

void ActiveSequence::Resume(const engine::Handle<engine::GameObject>& model) {
  ForEachAction([](IActive& action) { action.OnResume(); }, static_cast<bool>(model));
}

void ActiveSequence::SetSpeed(float rate, const engine::Handle<engine::GameObject>& model) {
  ForEachAction([rate](IActive& action) { action.SetSpeed(rate); }, static_cast<bool>(model));
}

bool ActiveSequence::IsPlaying(const std::optional<std::string>& name) const {
  // An empty optional equals no string, so without a name the answer is false.
  return name_ == name && std::ranges::any_of(items_, [](const ActiveItem& item) {
           return item.active && item.active->IsActiving();
         });
}

}  // namespace tz
