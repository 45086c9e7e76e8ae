#pragma once

#include "battle/models/lighting/light_action.h"

// Actions that change a light's power alone, which the grid's points notice only when the light
// moves.
namespace tz {

// A flash: from dark up to `max_power` and back, once. Times are in seconds.
class BoomLightAction final : public LightAction {
 public:
  BoomLightAction(float boom_time, float fade_time, float max_power);

  void Attach(const std::shared_ptr<TzLight>& light) override;
  void Update(float cur_time, float tick) override;

 private:
  enum class Stage { kRising, kFading, kOver };

  float boom_time_;
  float fade_time_;
  float max_power_;
  Stage stage_ = Stage::kRising;
};

// Swings the power for ever within `power_drift` of the basic power, by one drift in `loop_time`
// seconds. With a drift that reaches 0 the light stays dark.
class BreathLightAction final : public LightAction {
 public:
  BreathLightAction(float loop_time, float power_drift)
      : loop_time_(loop_time), power_drift_(power_drift) {}

  void Update(float cur_time, float tick) override;

 private:
  float loop_time_;
  float power_drift_;
  bool rising_ = true;
};

}  // namespace tz
