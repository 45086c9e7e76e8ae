/*
 * Animates a light's power from one Update to the next: a single flash, or an endless swing about
 * the basic power. Both actions read the power back from the light instead of keeping their own,
 * and do nothing once the light is gone.
 */
#include "battle/models/lighting/power_light_actions.h"

#include "battle/models/lighting/tz_light.h"

namespace tz {
namespace {

// One tick's share of a change that takes `seconds`; all of one that takes no time.
float Share(float change, float seconds, float tick) {
  // A change of 6 over 2 seconds gives 1.5 for a tick of 0.5. With 0 seconds the whole 6 comes at
  // once, which also avoids dividing by 0.
  return seconds == 0 ? change : change / seconds * tick;
}

}  // namespace

BoomLightAction::BoomLightAction(float boom_time, float fade_time, float max_power)
    : boom_time_(boom_time), fade_time_(fade_time), max_power_(max_power) {}

void BoomLightAction::Attach(const std::shared_ptr<TzLight>& light) {
  LightAction::Attach(light);
  if (light) light->set_power(0);
}

void BoomLightAction::Update(float /*cur_time*/, float tick) {
  const std::shared_ptr<TzLight> flash = light();
  if (!flash) return;
  if (stage_ == Stage::kRising) {
    flash->set_power(flash->power() + Share(max_power_, boom_time_, tick));
    if (flash->power() >= max_power_) stage_ = Stage::kFading;
  } else if (stage_ == Stage::kFading) {
    flash->set_power(flash->power() - Share(max_power_, fade_time_, tick));
    if (flash->power() <= 0) stage_ = Stage::kOver;
  }
}

void BreathLightAction::Update(float /*cur_time*/, float tick) {
  const std::shared_ptr<TzLight> lamp = light();
  if (!lamp) return;
  const float step = Share(power_drift_, loop_time_, tick);
  lamp->set_power(lamp->power() + (rising_ ? step : -step));
  const bool past_the_turn = rising_ ? lamp->power() > lamp->basicpower() + power_drift_
                                     : lamp->power() < lamp->basicpower() - power_drift_;
  // Turns only after the bound is passed, so the power can overshoot it by up to one step.
  if (past_the_turn) rising_ = !rising_;
}

}  // namespace tz
