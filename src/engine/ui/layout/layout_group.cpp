/*
 * Measures and places the children of a row or column. MeasureChildren gathers the taking-part
 * children with their wishes for one axis; Total merges these into the group's own wish, which
 * lets groups nest. Arrange measures again, shares out the actual length and hands each child a
 * start and a room, which Place turns into anchors, size and position. Along the group's axis
 * children share the length, while across it each is fitted by itself.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

ENGINE_TYPE(LayoutGroup, "Engine.LayoutGroup") {
  type.Field<&Self::axis_, &Self::set_axis>("axis");
  type.Field<&Self::padding_, &Self::set_padding>("padding");
  type.Field<&Self::spacing_, &Self::set_spacing>("spacing");
  type.Field<&Self::child_alignment_, &Self::set_child_alignment>("childAlignment");
  type.Field<&Self::child_control_width_, &Self::set_child_control_width>("childControlWidth");
  type.Field<&Self::child_control_height_, &Self::set_child_control_height>("childControlHeight");
  type.Field<&Self::child_force_expand_width_, &Self::set_child_force_expand_width>(
      "childForceExpandWidth");
  type.Field<&Self::child_force_expand_height_, &Self::set_child_force_expand_height>(
      "childForceExpandHeight");
}

bool LayoutGroup::ControlsSize(Axis axis) const {
  return axis == Axis::Horizontal ? child_control_width_ : child_control_height_;
}

float LayoutGroup::Padding(Axis axis) const {
  // Opposite sides lie two apart in the vector: padding of (4, 2, 6, 3) takes 10 from the width
  // and 5 from the height.
  return padding_[IndexOf(axis)] + padding_[IndexOf(axis) + 2];
}

std::vector<LayoutGroup::Child> LayoutGroup::MeasureChildren(Axis axis) const {
  const bool expands =
      axis == Axis::Horizontal ? child_force_expand_width_ : child_force_expand_height_;
  std::vector<Child> children;
  for (const Transform* const child : transform().children()) {
    RectTransform* const rect = RectTransform::Of(child);
    if (!rect || !rect->game_object().active_in_hierarchy()) continue;
    const Handle<LayoutElement> element = rect->GetComponent<LayoutElement>();
    if (element && element->enabled() && element->ignore_layout()) continue;

    const float own = rect->rect().size()[IndexOf(axis)];
    // A child whose size is not controlled reports its present length as both minimum and
    // preferred, so it is neither squeezed nor stretched.
    LayoutSize size = ControlsSize(axis) ? Layout::Measure(*rect, axis) : LayoutSize{own, own, 0};
    // Raises the share to at least 1 and keeps a larger one.
    if (expands) size.flexible = std::max(size.flexible, 1.0f);
    children.push_back({rect, size});
  }
  return children;
}

LayoutSize LayoutGroup::Total(const std::vector<Child>& children, Axis axis) const {
  const bool along = axis == axis_;
  const auto add = [&](float& total, float one) {
    // Lengths add up along the line; across it the largest child decides.
    total = along ? total + one : std::max(total, one);
  };
  LayoutSize total{0, 0, 0};
  for (const Child& child : children) {
    add(total.min, child.size.min);
    add(total.preferred, child.size.preferred);
    add(total.flexible, child.size.flexible);
  }
  // Three children have two gaps. The empty case is tested because 0 - 1 would wrap round in
  // size_t.
  const size_t gaps = along && !children.empty() ? children.size() - 1 : 0;
  const float fixed = Padding(axis) + spacing_ * static_cast<float>(gaps);
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

// Distances run from the left and from the top.
void LayoutGroup::Arrange(Axis axis) {
  const std::vector<Child> children = MeasureChildren(axis);
  const float length = rect_transform().rect().size()[IndexOf(axis)];
  const float share = LeadingShare(child_alignment_)[IndexOf(axis)];
  float start = axis == Axis::Horizontal ? padding_.x : padding_.w;

  if (axis != axis_) {
    const float inner = length - Padding(axis);
    for (const Child& child : children) {
      const LayoutSize& size = child.size;
      // With 100 inside, a child of minimum 20 and preferred 60 gets 60, or 100 if flexible. A
      // minimum of 120 is still granted and overflows.
      const float room =
          std::max(size.min, size.flexible > 0 ? inner : std::min(inner, size.preferred));
      Place(child, axis, start + (inner - room) * share, room);
    }
    return;
  }

  const LayoutSize total = Total(children, axis);
  // How far children grow from minimum towards preferred. For a length of 100 between totals of 60
  // and 140 it is 0.5, so a child wanting 20 to 60 gets 40. Padding and gaps are in all three
  // numbers and cancel out.
  const float granted = Fraction((length - total.min) / (total.preferred - total.min));
  const float spare = std::max(length - total.preferred, 0.0f);
  // Without flexible children the spare length shifts the whole line by the alignment. Otherwise
  // they take it up: a spare 90 over shares of 1 and 2 adds 30 and 60.
  if (total.flexible <= 0) start += spare * share;
  for (const Child& child : children) {
    const LayoutSize& size = child.size;
    const float room =
        Lerp(size.min, size.preferred, granted) + spare * Fraction(size.flexible / total.flexible);
    Place(child, axis, start, room);
    start += room + spacing_;
  }
}

void LayoutGroup::Place(const Child& child, Axis axis, float start, float room) const {
  // Placing an earlier child can run OnRectChanged callbacks, after which this handle may be
  // empty.
  if (!child.rect) return;
  RectTransform& rect = *child.rect;
  const int index = IndexOf(axis);
  // Read before SetAnchors, which changes the size of a stretched child.
  Vector2 size = rect.rect().size();
  if (ControlsSize(axis)) size[index] = room;
  // Moves only a child that keeps its own size, aligning it within its room; for a controlled one
  // the difference is 0.
  start += (room - size[index]) * LeadingShare(child_alignment_)[index];

  Vector2 position = rect.anchored_position();
  // The anchored position is that of the pivot, with y upward from the parent's top: a start of
  // 10, height of 40 and pivot of 0.5 give y = -10 - 20 = -30. The other axis keeps its value
  // until its own pass.
  position[index] = axis == Axis::Horizontal ? start + size.x * rect.pivot().x
                                             : -start - size.y * (1 - rect.pivot().y);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.set_size_delta(size);
  rect.set_anchored_position(position);
}

}  // namespace engine
