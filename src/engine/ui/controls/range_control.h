#pragma once

#include <optional>

#include "engine/ui/controls/selectable.h"

namespace engine {

enum class RangeDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(RangeDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

// What sliders and scroll bars share: a value, and a handle that travels along its parent's
// rectangle. The control sets the handle's anchors.
class RangeControl : public Selectable, public DragHandler {
  ENGINE_OBJECT(RangeControl, Selectable)

 public:
  float value() const { return value_; }
  void set_value(float value);

  void set_direction(RangeDirection direction);
  const Handle<RectTransform>& handle_rect() const { return handle_rect_; }
  void set_handle_rect(Handle<RectTransform> handle);

  base::Event<float>& on_value_changed() { return on_value_changed_; }

  bool uses_drag_threshold() const override { return false; }
  void OnFieldsLoaded() override { value_ = Constrain(value_); }

 protected:
  RangeControl() = default;

  // The nearest value that is allowed; never NaN.
  virtual float Constrain(float value) const = 0;
  virtual void ShowValue() = 0;

  // These measure along the direction, from 0 at the start of the part's parent to 1 at its end.
  void Span(const Handle<RectTransform>& part, float from, float to) const;
  std::optional<float> PointerAlong(const Handle<RectTransform>& part,
                                    const PointerEvent& event) const;

  bool IsOnHandle(const PointerEvent& event) const;
  void Refresh();

  void OnEnable() override;

 private:
  int axis() const;
  bool reversed() const;

  float value_ = 0;
  RangeDirection direction_ = RangeDirection::LeftToRight;
  Handle<RectTransform> handle_rect_;
  base::Event<float> on_value_changed_;
};

}  // namespace engine
