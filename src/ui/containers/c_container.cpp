/*
 * Keeps the content of a scroll view as large as its children need. Changes only set a flag, and
 * the next Update measures once for all of them, resizes the content and then calls the listener.
 * Subclasses hook into the virtual steps, with GetBounds deciding the size.
 */
#include "ui/containers/c_container.h"

#include "base/error.h"
#include "engine/object/type_builder.h"
#include "engine/ui/rect_geometry.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

using engine::Handle;
using engine::RectTransform;
using engine::Vector2;

ENGINE_TYPE(CContainer, "CContainer") { type.Field<&Self::mask_>("mask"); }

RectTransform& CContainer::RequiredContent() const {
  if (!content()) base::Throw("\"{}\" has no content", name());
  return *content();
}

RectTransform& CContainer::MaskRect() const {
  if (!mask_) base::Throw("\"{}\" has no mask", name());
  return mask_->rect_transform();
}

void CContainer::Resize(RectTransform& rect, Vector2 size) {
  rect.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
}

void CContainer::Awake() {
  ScrollView::Awake();
  // Recorded before anything else here, so that OnRectChanged compares with the real size and
  // stays quiet when the rectangle changes without a change of size.
  known_size_ = size();
  on_value_changed().Add([this](Vector2 position) { OnValueChanged(position); });
  OnInit();
}

void CContainer::OnInit() {
  constexpr Vector2 kTopLeft{0, 1};
  RectTransform& content = RequiredContent();
  content.SetAnchors(kTopLeft, kTopLeft);
  content.set_pivot(kTopLeft);
  content.set_anchored_position({});
  Resize(content, mask_size());
}

void CContainer::Update() {
  // Waits quietly until both parts exist; measuring without them would throw. The flag starts out
  // set, so the first such frame measures.
  if (content_changed_ && content() && mask_) OnContentChange();
}

void CContainer::OnRectChanged() {
  ScrollView::OnRectChanged();
  if (std::exchange(known_size_, size()) != size()) OnDimensionsChange();
}

void CContainer::OnDestroy() {
  ScrollView::OnDestroy();
  RemoveContentChange();
}

void CContainer::ContentChanged(bool update_now) {
  content_changed_ = true;
  if (update_now) OnContentChange();
}

void CContainer::OnContentChange() {
  // The flag must still be set here, or GetBounds would return its stored size. It is cleared
  // before the listener runs, so a listener that calls ContentChanged gets another measurement in
  // a later frame.
  Resize(RequiredContent(), GetBounds());
  content_changed_ = false;
  on_content_change_();
}

Vector2 CContainer::GetBounds() {
  if (content_changed_) {
    // Shrinking to the mask first lets the content get smaller again. If it was 900 high and its
    // children now reach 600, the old height would otherwise count and 900 would stay.
    Resize(RequiredContent(), mask_size());
    bounds_ = engine::BoundsOfTree(RequiredContent()).size();
  }
  return bounds_;
}

bool CContainer::Contains(const Handle<engine::Transform>& transform) const {
  return transform && transform->IsChildOf(RequiredContent());
}

void CContainer::AddChild(engine::GameObject& child, Vector2 position) {
  if (RectTransform* const rect = RectTransform::Of(&child.transform())) AddChild(*rect, position);
}

void CContainer::AddChild(RectTransform& child, Vector2 position) {
  // Anchoring at the content's pivot makes positions count from its top left corner: (10, -20) is
  // 10 to the right and 20 down. The local values follow the parenting because they are relative
  // to the new parent.
  const Vector2 anchor = RequiredContent().pivot();
  child.SetParent(content());
  child.SetAnchors(anchor, anchor);
  child.set_anchored_position(position);
  child.set_local_scale({1, 1, 1});
  child.set_local_rotation({});
  ContentChanged();
}

void CContainer::RemoveChild(const Handle<engine::Transform>& child) {
  // An empty handle, or an object outside this content, is ignored and not destroyed.
  if (!Contains(child)) return;
  if (GameUIAgent::IsEditorMode()) {
    engine::DestroyImmediate(child->game_object());
  } else {
    engine::Destroy(child->game_object());
  }
  ContentChanged();
}

}  // namespace tz
