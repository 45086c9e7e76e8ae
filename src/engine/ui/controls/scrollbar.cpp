/*
 * Turns a left press or drag into a value and lays the handle out again from value and size. A
 * press stores the grip that later drags subtract, so the handle does not jump under the pointer.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(Scrollbar, "Engine.Scrollbar") { type.Field<&Self::size_, &Self::set_size>("size"); }

void Scrollbar::set_size(float size) {
  size = Fraction(size);
  if (std::exchange(size_, size) != size) ShowValue();
}

void Scrollbar::OnFieldsLoaded() {
  RangeControl::OnFieldsLoaded();
  size_ = Fraction(size_);
}

void Scrollbar::ShowValue() { Span(handle_rect(), handle_start(), handle_start() + size_); }

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  if (IsOnHandle(event)) {
    grip_ = PointerAlong(handle_rect(), event).value_or(0) - handle_start();
  } else {
    grip_ = size_ / 2;
    OnDrag(event);
  }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // At size 1 the handle has no room to move, and the division below would be by zero.
  if (!Accepts(event) || size_ >= 1) return;
  const std::optional<float> at = PointerAlong(handle_rect(), event);
  // With size 0.2 and grip 0.1, a pointer at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
  if (at) set_value((*at - grip_) / (1 - size_));
}

}  // namespace engine
