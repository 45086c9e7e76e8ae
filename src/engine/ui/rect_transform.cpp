/*
 * Derives a rectangle and its local position from the parent's rectangle, the anchors, the pivot,
 * an offset and a size delta. Setters of these values store them and call Refresh. That recomputes
 * this node and, where the rectangle changed, the nodes below, then notifies the affected
 * components. set_local_position goes the other way and derives the anchored position from the
 * place it is given.
 */
#include "engine/ui/rect_transform.h"

#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {
namespace {

Vector2 Bounded(Vector2 v) {
  constexpr float kLimit = 1e9f;
  // NaN fails the comparison with itself and becomes 0; infinities are cut to the limit.
  const auto bound = [](float value) { return value == value ? Clamp(value, -kLimit, kLimit) : 0; };
  return {bound(v.x), bound(v.y)};
}

}  // namespace

ENGINE_TYPE(RectTransform, "Engine.RectTransform") {
  type.Field<&Self::anchor_min_, &Self::set_anchor_min>("anchorMin");
  type.Field<&Self::anchor_max_, &Self::set_anchor_max>("anchorMax");
  type.Field<&Self::pivot_, &Self::set_pivot>("pivot");
  type.Field<&Self::anchored_position_, &Self::set_anchored_position>("anchoredPosition");
  type.Field<&Self::size_delta_, &Self::set_size_delta>("sizeDelta");
}

RectTransform* RectTransform::Of(const Transform* transform) {
  // The cast yields null for a null argument or a plain Transform, so callers have to check.
  return dynamic_cast<RectTransform*>(const_cast<Transform*>(transform));
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // LayoutGroup sets the same anchors on each pass; returning here spares the tree a recompute.
  if (min == anchor_min_ && max == anchor_max_) return;
  anchor_min_ = min;
  anchor_max_ = max;
  Refresh();
}

void RectTransform::set_pivot(Vector2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Refresh();
}

void RectTransform::set_anchored_position(Vector2 position) {
  if (std::exchange(anchored_position_, position) != position) Refresh();
}

void RectTransform::set_anchored_position_3d(Vector3 position) {
  // The base setter changes only the depth here. This class's own would rewrite the anchored
  // position.
  Transform::set_local_position({Vector2(local_position()), position.z});
  set_anchored_position(position);
}

void RectTransform::set_size_delta(Vector2 delta) {
  if (std::exchange(size_delta_, delta) != delta) Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  size_delta_ = max - min;
  // Offsets of (10, 10) and (-10, -10) on a fully stretched rectangle give a delta of -20 and,
  // with a centred pivot, a position of 0: an even margin of 10.
  anchored_position_ = min + size_delta_ * pivot_;
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = IndexOf(axis);
  Vector2 delta = size_delta_;
  // The anchors already supply part of the size: for 150 in a parent 200 wide, stretched from 0 to
  // 1, the delta is -50.
  delta[index] = size - (ParentRect().size() * (anchor_max_ - anchor_min_))[index];
  set_size_delta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  return {TransformPoint({rect_.x, rect_.y, 0}), TransformPoint({rect_.x, rect_.y_max(), 0}),
          TransformPoint({rect_.max(), 0}), TransformPoint({rect_.x_max(), rect_.y, 0})};
}

void RectTransform::set_local_position(Vector3 position) {
  if (position == local_position()) return;
  // The inverse of the sum in Recompute. The rectangle is relative to the pivot, so moving it
  // changes neither rect_ nor the children's layout.
  anchored_position_ = Vector2(position) - AnchorPoint(ParentRect());
  Transform::set_local_position(position);
}

void RectTransform::OnFieldsLoaded() {
  Transform::OnFieldsLoaded();
  Refresh();
}

void RectTransform::OnEnable() { Layout::MarkDirty(*this); }
void RectTransform::OnDisable() { Layout::MarkDirty(*this); }

Rect RectTransform::ParentRect() const {
  const RectTransform* const above = Of(parent().get());
  return above ? above->rect_ : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  // The pivot picks a point between the anchors: 0.25 and 0.75 in a parent from 0 to 100, with a
  // pivot of 0.5, give 50.
  return parent.min() + parent.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

// The whole tree is settled before the first component hears of it.
void RectTransform::Refresh() {
  std::vector<UiComponent*> resized;
  Recompute(resized);
  for (UiComponent* const component : resized) {
    // An earlier callback may have destroyed a component still on the list.
    if (component->alive()) Guarded([&] { component->OnRectChanged(); });
  }
}

void RectTransform::Recompute(std::vector<UiComponent*>& resized) {
  const Rect parent = ParentRect();
  const Vector2 position = Bounded(AnchorPoint(parent) + anchored_position_);
  // Calls the base setter, as the override would derive anchored_position_ back from the bounded
  // result.
  Transform::set_local_position({position, local_position().z});

  const Vector2 size = Bounded(parent.size() * (anchor_max_ - anchor_min_) + size_delta_);
  const Vector2 corner = Bounded(-size * pivot_);
  const Rect rect{corner.x, corner.y, size.x, size.y};
  // The position is already updated by now. Children depend only on the rectangle, so if that is
  // the same the walk ends here.
  if (std::exchange(rect_, rect) == rect) return;
  if (active_and_enabled()) Layout::MarkDirty(*this);

  for (Component* const component : game_object().components()) {
    auto* const listener = dynamic_cast<UiComponent*>(component);
    if (listener && listener->awake()) resized.push_back(listener);
  }
  // Runs after rect_ is stored, because each child reads it through ParentRect.
  for (Transform* const child : children()) {
    if (RectTransform* const below = Of(child)) below->Recompute(resized);
  }
}

}  // namespace engine
