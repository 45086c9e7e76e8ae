#pragma once

#include "engine/ui/controls/range_control.h"

namespace engine {

// Picks a value between two limits. The fill reaches from the start to the value: by its fill
// amount when it is a filled image, by its anchors otherwise.
class Slider : public RangeControl {
  ENGINE_OBJECT(Slider, RangeControl)

 public:
  float min_value() const { return min_value_; }
  void set_min_value(float value);
  float max_value() const { return max_value_; }
  void set_max_value(float value);
  void set_whole_numbers(bool whole);
  void set_fill_rect(Handle<RectTransform> fill);

  float normalized_value() const;
  void set_normalized_value(float fraction);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  float Constrain(float value) const override;
  void ShowValue() override;

 private:
  std::optional<float> PointerFraction(const PointerEvent& event) const;

  float min_value_ = 0;
  float max_value_ = 1;
  bool whole_numbers_ = false;
  Handle<RectTransform> fill_rect_;

  float grip_ = 0;  // how far from its centre the handle was taken hold of
};

}  // namespace engine
