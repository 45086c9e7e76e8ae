#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "ui/controls/captioned.h"
#include "ui/core/handlers.h"

namespace tz {

// A bar that can fill by itself, running up to full (1) once for each level gained.
class CProgressBar : public Captioned<engine::Slider> {
  ENGINE_OBJECT(CProgressBar, engine::Slider)

 public:
  // Every handler that was added runs, also at each step of a fill.
  void AddChange(FloatDelegate handler) { on_change_.Add(std::move(handler)); }
  void RemoveChange() { on_change_.Clear(); }

  // These two stop an earlier fill. The second runs full `total_offset` times, the faster the more.
  void SetValueByTween(float end_value, bool next_level);
  void TweenToOffsetValue(int total_offset, float end_value, VoidDelegate on_done);

  // The runs from `current_offset` on, then the fill to `end_value`; each takes `seconds`.
  void SetLoopTweenValue(float end_value, float seconds, int current_offset, int total_offset,
                         VoidDelegate on_done);
  engine::Tween& SetEndTweenValue(float value, float seconds);

  // Leaves the bar where it is; the fill's callback never runs.
  void StopTween() { engine::Tween::KillAllOf(*this); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  base::Event<float> on_change_;
};

}  // namespace tz
