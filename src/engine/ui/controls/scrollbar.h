#pragma once

#include "engine/ui/controls/range_control.h"

namespace engine {

// A value from 0 to 1, with a handle as long as the share of the content that is in view. A press
// beside the handle brings its centre there.
class Scrollbar : public RangeControl {
  ENGINE_OBJECT(Scrollbar, RangeControl)

 public:
  float size() const { return size_; }
  void set_size(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsLoaded() override;

 protected:
  float Constrain(float value) const override { return Fraction(value); }
  void ShowValue() override;

 private:
  float handle_start() const { return value() * (1 - size_); }

  float size_ = 0.2f;
  float grip_ = 0;  // how far from its start the handle was taken hold of
};

}  // namespace engine
