/*
 * Runs all tweens from one list that a frame hook steps once a frame. Start only registers a
 * tween; its first step reads the start value, later ones write eased values through the setter,
 * and the last writes the end value, kills the tween and then calls its completion. Killed tweens
 * leave empty handles in the list until the end of a frame's round.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "base/process_state.h"
#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/frame_hook.h"
#include "engine/object/type_builder.h"
#include "engine/scene/transform.h"

namespace engine {

struct Tween::Runner {
  static Runner& Get() { return base::ProcessState<Runner>::Get(); }

  // Tweens started by a step wait for the next frame.
  void StepAll() {
    // Walks by index up to a fixed count, since a step can start a tween and so make the vector
    // move its elements.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      Tween* const tween = tweens[i].get();
      // A tween whose step fails is killed, or it would fail again in each frame.
      if (tween && !Guarded([tween] { tween->Step(Time::delta_time()); })) tween->Kill();
    }
    std::erase_if(tweens, [](const Handle<Tween>& tween) { return !tween; });
  }

  // Leaves the empty handles in place, so a step may call this without shifting the list under
  // StepAll.
  template <class Matches>
  void KillIf(Matches matches) {
    for (size_t i = 0; i < tweens.size(); ++i) {
      if (tweens[i] && matches(*tweens[i])) tweens[i]->Kill();
    }
  }

  std::vector<Handle<Tween>> tweens;
  // Declared after the list, so it is destroyed first.
  FrameHook hook{FramePhase::kTweens, [this] { StepAll(); }};
};

ENGINE_TYPE(Tween, "Engine.Tween") {}

Tween& Tween::Start(Object& target, Getter get, Setter set, Vector3 end, float seconds) {
  Tween& tween = *new Tween();
  tween.target_ = target;
  tween.get_ = std::move(get);
  tween.set_ = std::move(set);
  tween.end_ = end;
  tween.duration_ = seconds;
  Runner::Get().tweens.push_back(tween);
  return tween;
}

Tween& Tween::LocalMove(Transform& target, Vector3 end, float seconds) {
  return To(target, &Transform::local_position, &Transform::set_local_position, end, seconds);
}

Tween& Tween::Scale(Transform& target, Vector3 end, float seconds) {
  return To(target, &Transform::local_scale, &Transform::set_local_scale, end, seconds);
}

Tween& Tween::ScaleY(Transform& target, float end, float seconds) {
  const auto get = [](Transform& transform) { return transform.local_scale().y; };
  const auto set = [](Transform& transform, float y) {
    // Reads x and z anew at each write, so that something else can change them meanwhile.
    transform.set_local_scale({transform.local_scale().x, y, transform.local_scale().z});
  };
  return To(target, get, set, end, seconds);
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return *this;
}

Tween& Tween::SetId(int64_t id) {
  tween_id_ = id;
  return *this;
}

Tween& Tween::OnComplete(base::Action action) {
  on_complete_ = std::move(action);
  return *this;
}

void Tween::KillAllOf(const Object& target) {
  Runner::Get().KillIf([&](const Tween& tween) { return tween.target_ == &target; });
}

void Tween::KillById(int64_t id) {
  Runner::Get().KillIf([id](const Tween& tween) { return tween.tween_id_ == id; });
}

bool Tween::IsTweening(const Object& target) {
  return std::ranges::any_of(Runner::Get().tweens, [&](const Handle<Tween>& tween) {
    return tween && tween->target_ == &target;
  });
}

void Tween::Step(float seconds) {
  // The getter and setter hold a plain reference to the target, so this has to come first.
  if (!target_) return Kill();
  if (!start_) start_ = get_();

  // Frame times that add up to the duration must not fall short of it by their rounding.
  constexpr double kSlack = 1e-6;
  elapsed_ += seconds;
  // Three frames of 0.1f add up to 0.3000000045, just below 0.3f, which is 0.3000000119. The slack
  // ends the tween there and not a frame later. A duration of 0 ends it at the first step.
  const bool running = elapsed_ + kSlack < duration_;
  Vector3 value = end_;
  if (running) {
    value = LerpUnclamped(*start_, end_, Evaluate(ease_, static_cast<float>(elapsed_ / duration_)));
  }
  if (snapping_) value = {std::rint(value.x), std::rint(value.y), std::rint(value.z)};
  set_(value);
  if (running) return;

  // Copied first because killing the tween clears the member. The target is looked at again since
  // the setter may have destroyed it, and then nothing is reported.
  const base::Action completion = target_ ? on_complete_ : nullptr;
  Kill();
  completion();
}

}  // namespace engine
