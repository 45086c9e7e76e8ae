/*
 * Works out the canvas scale from the screen size and the settings. Each setter stores its value
 * unchecked and has the canvas on the same object fit itself; bad values are dealt with in
 * ScaleFor.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {

ENGINE_TYPE(CanvasScaler, "Engine.CanvasScaler") {
  type.Field<&Self::scale_mode_, &Self::set_scale_mode>("scaleMode");
  type.Field<&Self::scale_factor_, &Self::set_scale_factor>("scaleFactor");
  type.Field<&Self::reference_resolution_, &Self::set_reference_resolution>("referenceResolution");
  type.Field<&Self::match_width_or_height_, &Self::set_match_width_or_height>("matchWidthOrHeight");
}

void CanvasScaler::set_scale_mode(ScaleMode mode) {
  scale_mode_ = mode;
  FitCanvas();
}

void CanvasScaler::set_scale_factor(float factor) {
  scale_factor_ = factor;
  FitCanvas();
}

void CanvasScaler::set_reference_resolution(Vector2 resolution) {
  reference_resolution_ = resolution;
  FitCanvas();
}

void CanvasScaler::set_match_width_or_height(float match) {
  match_width_or_height_ = match;
  FitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screen_pixels) const {
  float scale = scale_factor_;
  if (scale_mode_ == ScaleMode::ScaleWithScreenSize) {
    const Vector2 ratio = screen_pixels / reference_resolution_;
    const float match = Fraction(match_width_or_height_);
    // A weighted geometric mean of both ratios. A 2668x750 screen against 1334x750 has ratios 2
    // and 1: match 0 gives 2, match 1 gives 1, match 0.5 about 1.41.
    scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  }
  // Zero, negative and NaN scales fail the comparison and become 1, so the result is always
  // positive.
  return scale > 0 ? Clamp(scale, 0.01f, 100) : 1;
}

void CanvasScaler::FitCanvas() {
  if (const Handle<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace engine
