#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

// Decides how many screen pixels a unit of the root canvas on its object takes. The canvas's
// rectangle follows a change at once.
class CanvasScaler : public UiComponent {
  ENGINE_OBJECT(CanvasScaler, UiComponent)

 public:
  void set_scale_mode(ScaleMode mode);
  void set_scale_factor(float factor);  // for ConstantPixelSize
  void set_reference_resolution(Vector2 resolution);

  // 0 keeps the reference width, 1 the reference height.
  float match_width_or_height() const { return match_width_or_height_; }
  void set_match_width_or_height(float match);

  float ScaleFor(Vector2 screen_pixels) const;

 protected:
  void OnEnable() override { FitCanvas(); }

 private:
  void FitCanvas();

  ScaleMode scale_mode_ = ScaleMode::ScaleWithScreenSize;
  float scale_factor_ = 1;
  Vector2 reference_resolution_{1334, 750};
  float match_width_or_height_ = 0;
};

}  // namespace engine
