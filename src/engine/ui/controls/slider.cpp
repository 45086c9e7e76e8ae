/*
 * Maps a value between two limits to a fraction from 0 to 1 and back. Pointer events become
 * fractions, then values through set_normalized_value; ShowValue goes the other way, from the
 * value to the fill and the handle. Setters that affect the range call Refresh, while a new fill
 * only needs to be drawn.
 */
#include "engine/ui/controls/slider.h"

#include "engine/object/type_builder.h"
#include "engine/ui/graphics/image.h"

namespace engine {

ENGINE_TYPE(Slider, "Engine.Slider") {
  type.Field<&Self::min_value_, &Self::set_min_value>("minValue");
  type.Field<&Self::max_value_, &Self::set_max_value>("maxValue");
  type.Field<&Self::whole_numbers_, &Self::set_whole_numbers>("wholeNumbers");
  type.Field<&Self::fill_rect_, &Self::set_fill_rect>("fillRect");
}

void Slider::set_min_value(float value) {
  min_value_ = value;
  Refresh();
}

void Slider::set_max_value(float value) {
  max_value_ = value;
  Refresh();
}

void Slider::set_whole_numbers(bool whole) {
  whole_numbers_ = whole;
  Refresh();
}

void Slider::set_fill_rect(Handle<RectTransform> fill) {
  fill_rect_ = std::move(fill);
  ShowValue();
}

float Slider::normalized_value() const {
  return Fraction((value() - min_value_) / (max_value_ - min_value_));
}

void Slider::set_normalized_value(float fraction) {
  set_value(Lerp(min_value_, max_value_, fraction));
}

float Slider::Constrain(float value) const {
  // NaN is replaced before the clamp, because comparisons with it are false and it could pass
  // through. With limits 2 and 5 it ends up as 2.
  value = Clamp(std::isnan(value) ? 0 : value, min_value_, max_value_);
  return whole_numbers_ ? std::round(value) : value;
}

void Slider::ShowValue() {
  const float fraction = normalized_value();
  const Handle<Image> image = fill_rect_ ? fill_rect_->GetComponent<Image>() : nullptr;
  const bool by_amount = image && image->image_type() == ImageType::Filled;
  if (by_amount) image->set_fill_amount(fraction);
  // A filled image spans the whole length and is cut by its amount. Shortening its anchors too
  // would apply the fraction twice: at 0.5 it would cover a quarter.
  Span(fill_rect_, 0, by_amount ? 1 : fraction);
  Span(handle_rect(), fraction, fraction);
}

std::optional<float> Slider::PointerFraction(const PointerEvent& event) const {
  if (!Accepts(event)) return std::nullopt;
  // A slider without a handle can still be dragged, measured along its fill.
  return PointerAlong(handle_rect() ? handle_rect() : fill_rect_, event);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> at = PointerFraction(event);
  if (!at) return;
  const bool on_handle = IsOnHandle(event);
  // Pressing the handle at 0.43 while the value stands at 0.4 stores a grip of 0.03 and moves
  // nothing; dragging to 0.63 then gives 0.6. Beside the handle the grip is 0 and the value goes
  // to the pointer.
  grip_ = on_handle ? *at - normalized_value() : 0;
  if (!on_handle) set_normalized_value(*at);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (const std::optional<float> at = PointerFraction(event)) set_normalized_value(*at - grip_);
}

}  // namespace engine
