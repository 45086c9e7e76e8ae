/*
 * Attaches, finds and lays out scene objects for callers that hold them by handles which may be
 * empty.
 */
#include "ui/core/ui_utils.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"

namespace tz {

UIUtils::Object UIUtils::AddChild(const Object& parent, const Object& object, bool is_instantiate) {
  // A copy is made from the dereferenced handle, so the object must not be empty when
  // is_instantiate is set.
  const Object child = is_instantiate ? Object(engine::Instantiate(*object)) : object;
  // Without a parent the child, or the fresh copy, is returned just as it is.
  if (!child || !parent) return child;
  engine::Transform& transform = child->transform();
  transform.SetParent(parent->transform(), false);
  transform.set_local_position({});
  transform.set_local_rotation({});
  transform.set_local_scale({1, 1, 1});
  // Only the child itself takes the layer; its descendants keep theirs.
  child->set_layer(parent->layer());
  return child;
}

UIUtils::Object UIUtils::Find(const Object& object, std::string_view url) {
  const engine::Handle<engine::Transform> found = object->transform().Find(url);
  return found ? Object(found->game_object()) : nullptr;
}

void UIUtils::SetRectTransform(const Object& object, engine::Vector2 size_delta,
                               engine::Vector2 anchored_position, engine::Vector2 anchor_max,
                               engine::Vector2 anchor_min, engine::Vector2 pivot) {
  if (!object) return;
  auto& rect = object->GetOrAddComponent<engine::RectTransform>();
  rect.set_anchor_max(anchor_max);
  rect.set_anchor_min(anchor_min);
  rect.set_pivot(pivot);
  // Size delta and anchored position are measured against the anchors and the pivot set above.
  rect.set_size_delta(size_delta);
  rect.set_anchored_position(anchored_position);
}

}  // namespace tz
