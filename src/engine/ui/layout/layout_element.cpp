/*
 * Lets an object state the size it wants, and lets a rectangle take the size its object wants.
 * LayoutElement hands its stored lengths to Layout::Measure and marks the layout dirty when they
 * are set. ContentSizeFitter reads the merged result, which includes a LayoutElement on the same
 * object, and resizes its own rectangle one axis at a time.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(LayoutElement, "Engine.LayoutElement") {
  type.Field<&Self::ignore_layout_, &Self::set_ignore_layout>("ignoreLayout");
  type.Field<&Self::min_width_, &Self::SetLength<&Self::min_width_>>("minWidth");
  type.Field<&Self::min_height_, &Self::SetLength<&Self::min_height_>>("minHeight");
  type.Field<&Self::preferred_width_, &Self::SetLength<&Self::preferred_width_>>("preferredWidth");
  type.Field<&Self::preferred_height_, &Self::SetLength<&Self::preferred_height_>>(
      "preferredHeight");
  type.Field<&Self::flexible_width_, &Self::SetLength<&Self::flexible_width_>>("flexibleWidth");
  type.Field<&Self::flexible_height_, &Self::SetLength<&Self::flexible_height_>>("flexibleHeight");
}

ENGINE_TYPE(ContentSizeFitter, "Engine.ContentSizeFitter") {
  type.Field<&Self::horizontal_fit_, &Self::set_horizontal_fit>("horizontalFit");
  type.Field<&Self::vertical_fit_, &Self::set_vertical_fit>("verticalFit");
}

void LayoutElement::set_ignore_layout(bool ignore) {
  ignore_layout_ = ignore;
  // The parent group skips or admits this child by the flag, so the mark has to climb to that
  // group.
  Layout::MarkDirty(transform());
}

LayoutSize LayoutElement::Measure(Axis axis) {
  // Lengths left at -1 go out as they are; Layout::Measure does not count them as votes.
  if (axis == Axis::Horizontal) return {min_width_, preferred_width_, flexible_width_};
  return {min_height_, preferred_height_, flexible_height_};
}

void ContentSizeFitter::set_horizontal_fit(FitMode mode) {
  horizontal_fit_ = mode;
  SetDirty();
}

void ContentSizeFitter::set_vertical_fit(FitMode mode) {
  vertical_fit_ = mode;
  SetDirty();
}

void ContentSizeFitter::Arrange(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontal_fit_ : vertical_fit_;
  // Returns before writing anything, so a size set by other means stays.
  if (mode == FitMode::Unconstrained) return;
  // With a minimum of 40 and a preferred size of 100, MinSize gives 40 and PreferredSize 100.
  const LayoutSize size = Layout::Measure(transform(), axis);
  rect_transform().SetSizeWithCurrentAnchors(axis,
                                             mode == FitMode::MinSize ? size.min : size.preferred);
}

}  // namespace engine
