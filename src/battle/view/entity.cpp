/*
 * Keeps an entity's pose in step with the anchor in charge. Attaching an anchor, or going back to
 * the base one, runs Activate, which counts a reason to be stepped unless the anchor is `forzen`
 * and takes the pose at once. After that, Render steps the anchor and copies its pose for as long
 * as it goes on. EntityRender holds the entity and drives these steps.
 */
#include "battle/view/entity.h"

#include <utility>

#include "base/error.h"
#include "battle/view/entity_render.h"
#include "engine/scene/transform.h"

namespace tz {

void Entity::OnCreated() {
  // Registered first, because AddRender turns away an entity without a key: the base anchor's
  // reason would be counted, but the entity not queued.
  EntityRender::AddEntity(*this);
  if (base_anchor_) AttachBaseAnchor(base_anchor_);
}

void Entity::AttachBaseAnchor(AnchorPtr anchor) {
  if (!anchor) base::Throw("Entity.AttachBaseAnchor: no anchor was given");
  base_anchor_ = anchor;
  anchor->OnAttach();
  Activate(std::move(anchor));
}

bool Entity::AttachFaceAnchor(AnchorPtr anchor, OnAnchorDetach on_detach) {
  if (!anchor) base::Throw("Entity.AttachFaceAnchor: no anchor was given");
  if (face_anchor_) return false;

  if (base_anchor_) {
    base_anchor_->OnPause();
    if (!base_anchor_->forzen()) OptRenderStop();
  }
  face_anchor_ = anchor;
  on_face_detach_ = std::move(on_detach);
  anchor->OnAttach();
  Activate(std::move(anchor));
  return true;
}

void Entity::DetachFaceAnchor() {
  // Both slots are free before anything calls out, so that a callback may attach the next anchor.
  const AnchorPtr face = std::exchange(face_anchor_, nullptr);
  if (!face) return;
  const OnAnchorDetach on_detach = std::exchange(on_face_detach_, nullptr);
  const std::shared_ptr<Entity> self = shared_from_this();

  if (!face->forzen()) OptRenderStop();
  if (base_anchor_) {
    base_anchor_->OnResume();
    Activate(base_anchor_);
  }
  face->OnDetach();
  on_detach(self);
}

void Entity::Activate(AnchorPtr anchor) {
  if (!anchor->forzen()) OptRenderStart();
  PlaceFrom(*anchor);
}

void Entity::PlaceFrom(IModelAnchor& source) {
  const AnchorPtr in_charge = anchor();
  set_rotation(source.rotation());
  const engine::Vector3 position = source.position();
  // Reading a position can run a script, which may have put another anchor in charge.
  if (anchor() == in_charge) set_position(position);
}

void Entity::OptRenderStart() {
  if (++render_reasons_ == 1) EntityRender::AddRender(*this);
}

void Entity::OptRenderStop() {
  // At 0 the entity is still listed; EntityRender::Render takes it off after one more step.
  if (render_reasons_ > 0) --render_reasons_;
}

void Entity::Process(FixedNum cur_time, FixedNum tick) {
  if (const AnchorPtr active = anchor()) active->OnProcess(cur_time, tick);
}

void Entity::Render(float cur_time, float tick) {
  const AnchorPtr active = anchor();
  if (!active) return;
  const bool goes_on = active->OnRender(cur_time, tick);
  // OnRender may have put another anchor in charge. The answer is not about that one, so it must
  // not detach it.
  if (active != anchor()) return;
  if (goes_on) {
    PlaceFrom(*active);
  } else {
    // With only a base anchor this does nothing, and the entity keeps its last pose.
    DetachFaceAnchor();
  }
}

void Entity::Destroy() {
  if (std::exchange(destroyed_, true)) return;
  // The anchor is told, but the callback given to AttachFaceAnchor is not run; DropCallbacks
  // discards it later.
  if (face_anchor_) face_anchor_->OnDetach();
  EntityRender::NoteDestroyed(*this);
}

void Entity::DropCallbacks() {
  on_face_detach_ = nullptr;
  if (face_anchor_) face_anchor_->DropCallbacks();
  if (base_anchor_) base_anchor_->DropCallbacks();
}

void Entity::Carry(engine::Transform& object, engine::Vector3 position) {
  if (!engine::Approximately(object.position(), position)) object.set_position(position);
}

void Entity::Carry(engine::Transform& object, engine::Quaternion rotation) {
  if (!engine::Approximately(object.rotation(), rotation)) object.set_rotation(rotation);
}

}  // namespace tz
