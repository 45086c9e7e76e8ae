#pragma once

#include <string>

#include "battle/view/anchors/model_anchor.h"
#include "battle/view/anchors/smoothed_rotation.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

// Anchors that take their place from another model. None of them keeps that model alive.
namespace tz {

class PooledModel;

// A named object in a model's instance; the instance's root when nothing has that name.
class Bone {
 public:
  Bone(const std::shared_ptr<PooledModel>& model, std::string name)
      : model_(model), name_(std::move(name)) {}

  // Both are null while the model has no instance. Only Resolve searches.
  engine::Transform* Resolve();
  engine::Transform* found();

  engine::GameObject* instance() const;

 private:
  std::weak_ptr<PooledModel> model_;
  std::string name_;
  engine::Handle<engine::Transform> transform_;
};

// The base of the anchors on a bone; at the origin while there is none.
class BoneAnchor : public BasicModelAnchor {
 public:
  // How fast the rotation eases.
  void SetDelta(float rate) { turn_.set_rate(rate); }

  engine::Vector3 position() override;

 protected:
  BoneAnchor(const std::shared_ptr<PooledModel>& model, std::string bone)
      : bone_(model, std::move(bone)) {}

  Bone bone_;
  SmoothedRotation turn_{8};
};

// Faces as the model does, not as the bone.
class BoneModelAnchor : public BoneAnchor {
 public:
  BoneModelAnchor(const std::shared_ptr<PooledModel>& model, std::string bone)
      : BoneAnchor(model, std::move(bone)) {}

  engine::Quaternion rotation() override;
};

// Faces as the main camera does.
class BoneUIAnchor : public BoneAnchor {
 public:
  BoneUIAnchor(const std::shared_ptr<PooledModel>& model, std::string bone, bool /*is_self*/)
      : BoneAnchor(model, std::move(bone)) {}

  engine::Quaternion rotation() override;
};

// Mirrors the pose of an interface actor's instance.
class SpriteUIAnchor : public BasicModelAnchor {
 public:
  explicit SpriteUIAnchor(const std::shared_ptr<PooledModel>& model) : model_(model) {}

  engine::Vector3 position() override;
  engine::Quaternion rotation() override;

 private:
  std::weak_ptr<PooledModel> model_;
};

// Draws an effect's line between bones of two models. The entity itself stays at the origin.
class SpriteConnectAnchor : public BasicModelAnchor {
 public:
  SpriteConnectAnchor(const std::shared_ptr<PooledModel>& self_model,
                      const std::shared_ptr<PooledModel>& other_model, std::string self_bone,
                      std::string other_bone)
      : from_(self_model, std::move(self_bone)), to_(other_model, std::move(other_bone)) {}

  // Takes the first line below `effect` and looks for the bones. Only the first call counts.
  void SetObj(engine::GameObject& effect);
  void DrawLine();

  bool OnRender(float cur_time, float tick) override;

 private:
  Bone from_;
  Bone to_;
  engine::Handle<engine::LineRenderer> line_;
  bool has_effect_ = false;
};

// At an offset from a parent model, with a rotation of its own. Frozen.
class CellAttachAnchor : public BasicModelAnchor {
 public:
  // The last three are Euler angles.
  CellAttachAnchor(const std::shared_ptr<PooledModel>& parent, float x, float y, float z,
                   float header_x, float header_y, float header_z);

  bool forzen() const override { return true; }
  engine::Vector3 position() override;
  engine::Quaternion rotation() override { return rotation_; }

 private:
  std::weak_ptr<PooledModel> parent_;
  engine::Vector3 parent_position_;  // outlasts the parent
  engine::Vector3 offset_;
  engine::Quaternion rotation_;
};

}  // namespace tz
