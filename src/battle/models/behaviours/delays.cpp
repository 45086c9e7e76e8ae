/*
 * Runs the timing of four effect components. Delay and Lumex_DelayAndLife book calls by name with
 * Invoke when they start, while DelayTime and Lumex_attachEffect compare the engine time with a
 * stored one in each Update. A name given to Invoke has to be one registered with type.Message.
 */
#include "battle/models/behaviours/delays.h"

#include <algorithm>
#include <random>

#include "base/process_state.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/scene/instantiate.h"

namespace tz {
namespace {

using engine::Time;

// As the fields that templates may set keep it.
float Now() { return static_cast<float>(Time::precise_time()); }

// Sets the flag of every part, not just the root's, so showing the tree also shows parts that the
// template had hidden.
void SetTreeActive(const engine::GameObject& root, bool active) {
  for (const auto& part : root.GetComponentsInChildren<engine::Transform>(true)) {
    if (part) part->game_object().SetActive(active);
  }
}

// The same in every run, and apart from the battle's numbers.
struct DelayRandom {
  float Between(float a, float b) {
    return engine::Lerp(a, b, std::uniform_real_distribution<float>()(generator));
  }

  // Left at its default seed, which makes the sequence repeat. All components draw from this one
  // generator, so a delay depends on how many were drawn before it.
  std::mt19937 generator;
};

}  // namespace

ENGINE_TYPE(Delay, "Delay") {
  type.Field<&Delay::delay_>("delayTime");
  type.Message<&Delay::DelayFunc>("DelayFunc");
}

void Delay::Start() {
  // The call has to come due while the object is inactive, since it is what shows the tree again.
  Invoke("DelayFunc", delay_);
  SetTreeActive(game_object(), false);
}

void Delay::DelayFunc() { SetTreeActive(game_object(), true); }

ENGINE_TYPE(DelayTime, "DelayTime") {
  type.Field<&DelayTime::delay_>("delayTime");
  type.Field<&DelayTime::target_>("ps");
  type.Field<&DelayTime::enabled_at_>("m_startPoint");
  type.Field<&DelayTime::shown_>("m_isActive");
}

void DelayTime::Start() {
  enabled_at_ = Now();
  Hide();
}

void DelayTime::OnEnable() { enabled_at_ = Now(); }

void DelayTime::Hide() {
  shown_ = false;
  if (target_) target_->SetActive(false);
}

void DelayTime::Update() {
  // Once shown_ is set, the target is left alone until the next enabling, even if something else
  // hides it. Enabled at 10 with a delay of 2, it shows in the first update at 12 or later.
  if (shown_ || !target_ || Now() - enabled_at_ < delay_) return;
  shown_ = true;
  target_->SetActive(true);
}

ENGINE_TYPE(Lumex_DelayAndLife, "Lumex_DelayAndLife") {
  type.Field<&Self::life_>("life");
  type.Field<&Self::start_delay_>("StartDelay");
  type.Field<&Self::other_delay_>("StartDelayRandom");
  type.Field<&Self::random_>("random");
  type.Field<&Self::chosen_delay_>("delay");
  type.Message<&Self::Show>("Show");
  // Hide goes by the name "delete", which Start passes to Invoke; it hides the object and destroys
  // nothing.
  type.Message<&Self::Hide>("delete");
}

void Lumex_DelayAndLife::Start() {
  start_delay_ = std::max(start_delay_, 0.0f);
  other_delay_ = std::max(other_delay_, 0.0f);
  chosen_delay_ = random_
                      ? base::ProcessState<DelayRandom>::Get().Between(start_delay_, other_delay_)
                      : start_delay_;
  Invoke("Show", chosen_delay_);
  // A life of 0 books no hiding, so the object stays once shown.
  if (life_ > 0) Invoke("delete", life_ + chosen_delay_);
  Hide();
}

ENGINE_TYPE(Lumex_attachEffect, "Lumex_attachEffect") {
  type.Field<&Self::effect_>("AttackEffect");
  type.Field<&Self::delay_>("DelayTime");
  type.Field<&Self::life_>("LifeTime");
  type.Field<&Self::started_at_>("timePoint");
  type.Field<&Self::spawned_at_>("lifePoint");
}

void Lumex_attachEffect::Start() { started_at_ = Now(); }

void Lumex_attachEffect::Update() {
  if (!effect_) return;
  const float now = Now();
  // The marker keeps this to one copy, though the delay stays exceeded in every later update.
  if (spawned_at_ == kNotSpawned && now - started_at_ > delay_) {
    spawned_at_ = now;
    Spawn();
  }
  if (spawned_at_ > 0 && now - spawned_at_ > life_) {
    engine::Destroy(game_object());
    spawned_at_ = kNotSpawned;
  }
}

void Lumex_attachEffect::Spawn() {
  engine::Transform& copy = engine::Instantiate(*effect_).transform();
  copy.set_position(transform().position());
  copy.set_rotation(transform().rotation());
  // Set before the parent: a local scale counts relative to the parent, so a 2 set afterwards
  // below a parent of 2 would show as 4.
  copy.set_local_scale(transform().local_scale());
  copy.SetParent(transform());
}

}  // namespace tz
