/*
 * Places an entity by a bone, an instance or the position of another model, or draws a line
 * between two models. Models are held weakly and looked up at each read, so a model that is gone
 * or has no instance gives a default pose or no line. Bone keeps the result of its name search,
 * which Resolve makes and found only reads.
 */
#include "battle/view/anchors/model_bound_anchors.h"

#include "battle/models/pooled_model.h"
#include "core/utils/utils_game_obj.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Borrowed for immediate use: the local shared pointer ends here, so the result must not be
// stored.
GameObject* InstanceOf(const std::weak_ptr<PooledModel>& weak_model) {
  const std::shared_ptr<PooledModel> model = weak_model.lock();
  return model ? model->game_item().get() : nullptr;
}

}  // namespace

GameObject* Bone::instance() const { return InstanceOf(model_); }

Transform* Bone::found() {
  // An instance that was given back lives on in its pool, and soon shows another model.
  if (!instance()) transform_ = nullptr;
  return transform_.get();
}

Transform* Bone::Resolve() {
  // Searches only without a cached bone, so reading the position each frame costs one search per
  // instance lost and regained.
  if (!found() && instance()) transform_ = UtilsGameObj::GetTransformChild(*instance(), name_);
  return transform_.get();
}

Vector3 BoneAnchor::position() {
  const Transform* const bone = bone_.Resolve();
  return bone ? bone->position() : Vector3();
}

Quaternion BoneModelAnchor::rotation() {
  const GameObject* const instance = bone_.instance();
  return instance ? turn_.Toward(instance->transform().forward()) : Quaternion();
}

Quaternion BoneUIAnchor::rotation() {
  const engine::Handle<engine::Camera> camera = engine::Camera::main();
  // Uses found, so it has no rotation to give until position() has resolved the bone.
  return bone_.found() && camera ? turn_.Toward(camera->transform().forward()) : Quaternion();
}

Vector3 SpriteUIAnchor::position() {
  const GameObject* const instance = InstanceOf(model_);
  return instance ? instance->transform().position() : Vector3();
}

Quaternion SpriteUIAnchor::rotation() {
  const GameObject* const instance = InstanceOf(model_);
  return instance ? engine::LookRotation(instance->transform().forward()) : Quaternion();
}

void SpriteConnectAnchor::SetObj(GameObject& effect) {
  // The flag is set even if the effect turns out to have no line, so a second effect is not tried.
  if (std::exchange(has_effect_, true)) return;
  line_ = UtilsGameObj::GetComponentInAllChild<engine::LineRenderer>(effect.transform());
  if (line_) line_->set_position_count(2);
  from_.Resolve();
  to_.Resolve();
}

void SpriteConnectAnchor::DrawLine() {
  // Does not search: once an instance is lost, its end is not looked up again and the line keeps
  // its last points.
  const Transform* const from = from_.found();
  const Transform* const to = to_.found();
  if (!line_ || !from || !to) return;
  line_->SetPosition(0, from->position());
  line_->SetPosition(1, to->position());
}

bool SpriteConnectAnchor::OnRender(float /*cur_time*/, float /*tick*/) {
  DrawLine();
  return true;
}

CellAttachAnchor::CellAttachAnchor(const std::shared_ptr<PooledModel>& parent, float x, float y,
                                   float z, float header_x, float header_y, float header_z)
    : parent_(parent),
      parent_position_(parent ? parent->position() : Vector3()),
      offset_(x, y, z),
      rotation_(engine::Euler(header_x, header_y, header_z)) {}

Vector3 CellAttachAnchor::position() {
  if (const auto parent = parent_.lock()) parent_position_ = parent->position();
  // Added along the scene's axes, so turning the parent does not swing the entity round it.
  return parent_position_ + offset_;
}

}  // namespace tz
