#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace engine {

// A scene object's pose and its place in the hierarchy. Every scene object has exactly one.
class Transform : public Component {
  ENGINE_OBJECT(Transform, Component)

 public:
  // Walks of the hierarchy recurse, so its depth is bounded.
  static constexpr int kMaxDepth = 256;

  Transform() = default;

  Vector3 local_position() const { return local_position_; }
  Quaternion local_rotation() const { return local_rotation_; }
  Vector3 local_euler_angles() const { return EulerAngles(local_rotation_); }
  Vector3 local_scale() const { return local_scale_; }
  virtual void set_local_position(Vector3 position);
  void set_local_rotation(Quaternion rotation);
  void set_local_euler_angles(Vector3 degrees) { set_local_rotation(Euler(degrees)); }
  void set_local_scale(Vector3 scale);

  Vector3 position() const { return local_to_world()[3]; }
  Quaternion rotation() const;
  Vector3 euler_angles() const { return EulerAngles(rotation()); }
  Vector3 lossy_scale() const;
  void set_position(Vector3 position);
  void set_rotation(Quaternion rotation);
  void set_euler_angles(Vector3 degrees) { set_rotation(Euler(degrees)); }

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }
  void set_forward(Vector3 direction) { set_rotation(LookRotation(direction)); }
  void LookAt(Vector3 point, Vector3 up = kUp);

  const Matrix4& local_to_world() const;
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(local_to_world(), local); }
  Vector3 InverseTransformPoint(Vector3 world) const;  // 0 along an axis scaled to nothing

  Handle<Transform> parent() const { return parent_; }
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;  // at any depth, and of itself

  // Becomes the last child, or a root for an empty handle. Throws when that would make a cycle or
  // too deep a tree, or mix a template with the scene.
  void SetParent(const Handle<Transform>& parent, bool keep_world_pose = true);

  // Copy the list before a walk that can change the hierarchy.
  const std::vector<Transform*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;

  // A descendant by path: "Panel/Title". Inactive ones count.
  Handle<Transform> Find(std::string_view path) const;

  int sibling_index() const;
  void SetSiblingIndex(int index);  // out of range means last
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

  void OnFieldsLoaded() override { MarkMoved(); }

 protected:
  // For a derived transform whose position depends on its parent. Comes as soon as the parent has
  // changed, awake or not, and also when this transform or the parent's takes another's place.
  virtual void OnPlaced() {}

 private:
  friend class Component;
  friend class GameObject;
  friend class TreeCopy;

  void UpdateWorldPose() const;
  void MarkMoved();
  void CheckNewParent(const Transform& parent) const;
  void TakePlaceOf(Transform& old);
  void Attach(Transform& parent);
  void Detach();
  int Height() const;
  void NotifyChildrenChanged();
  static void Tell(std::span<Component* const> components, void (Component::*callback)());

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_{1, 1, 1};

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // When this is stale, so are all descendants.
  mutable bool stale_ = true;
  // The object's components whose type hears moves, which most objects lack. Kept beside the pose
  // so that moving an object without one reads nothing else.
  int move_listeners_ = 0;
  mutable Matrix4 local_to_world_;
  mutable Quaternion rotation_;
};

}  // namespace engine
