/*
 * Keeps each transform's local pose as the source and works out the world pose only when it is
 * asked for. A local setter marks the transform and its descendants stale, and the next world read
 * recomputes from the nearest ancestor that is still current. World setters turn their argument
 * into a local value through the parent, then use the local setters. Detach and Attach change both
 * ends of a parent link together, and SetParent wraps them in the checks, the keeping of the world
 * pose and the callbacks, which come last, when the tree is whole again.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/component_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// An axis scaled to nothing has no inverse, so it gives 0 instead of infinity or NaN: {6, 5, 4} by
// {2, 0, 4} is {3, 0, 1}.
Vector3 DivideOrZero(Vector3 v, Vector3 by) {
  return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

}  // namespace

ENGINE_TYPE(Transform, "Engine.Transform") {
  type.Essential();
  type.Field<&Transform::local_position_, &Transform::set_local_position>("localPosition");
  type.Field<&Transform::local_rotation_, &Transform::set_local_rotation>("localRotation");
  type.Field<&Transform::local_scale_, &Transform::set_local_scale>("localScale");
}

void Transform::set_local_position(Vector3 position) {
  // The new value is stored before the comparison, so listeners called by MarkMoved already read
  // it. An equal value marks nothing.
  if (std::exchange(local_position_, position) != position) MarkMoved();
}

void Transform::set_local_rotation(Quaternion rotation) {
  // Compared before normalizing too, so that setting the stored rotation again cannot count as a
  // move through rounding.
  if (rotation == local_rotation_) return;
  rotation = Normalized(rotation);
  if (std::exchange(local_rotation_, rotation) != rotation) MarkMoved();
}

void Transform::set_local_scale(Vector3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved();
}

Quaternion Transform::rotation() const {
  UpdateWorldPose();
  return rotation_;
}

// Measures each world axis along the direction it would have with rotation alone, so shear is
// dropped. A child turned 90 degrees about z under a parent scaled {2, 1, 1} has its y axis along
// the parent's x, and gets {1, 2, 1}.
Vector3 Transform::lossy_scale() const {
  if (!parent_) return local_scale_;
  // Must come before rotation_ is read below, because this call is what brings that field up to
  // date.
  const Matrix4& axes = local_to_world();
  // Dividing by the rotated axis's own square, nearly 1, cancels its rounding.
  const auto along = [](Vector3 scaled, Vector3 axis) {
    return Dot(scaled, axis) / Dot(axis, axis);
  };
  const Matrix4 turned = Trs({}, rotation_, {1, 1, 1});
  return {along(axes[0], turned[0]), along(axes[1], turned[1]), along(axes[2], turned[2])};
}

void Transform::set_position(Vector3 position) {
  set_local_position(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(Quaternion rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse has to stand on
  // the left.
  set_local_rotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  // Between two points that coincide there is no direction to look in, so the rotation stays as it
  // is.
  if (!Approximately(point, position())) set_rotation(LookRotation(point - position(), up));
}

const Matrix4& Transform::local_to_world() const {
  UpdateWorldPose();
  return local_to_world_;
}

// Undoes the poses from the root down, and in each one position, rotation and scale in that order,
// the reverse of how Trs applies them. With a root at x = 10 scaled by 2, world x = 14 becomes 4,
// then 2. It reads local values only, so it neither needs nor refreshes the cached matrix.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return DivideOrZero(Inverse(local_rotation_) * (in_parent - local_position_), local_scale_);
}

void Transform::UpdateWorldPose() const {
  if (!std::exchange(stale_, false)) return;
  local_to_world_ = Trs(local_position_, local_rotation_, local_scale_);
  rotation_ = local_rotation_;
  if (parent_) {
    local_to_world_ = parent_->local_to_world() * local_to_world_;
    // The parent's rotation_ can be read directly only because local_to_world() has just refreshed
    // it.
    rotation_ = parent_->rotation_ * rotation_;
  }
}

void Transform::MarkMoved() {
  // A stale transform has only stale descendants, so the walk can stop here. Listeners therefore
  // hear the first of several moves, and the next one only after something has read the world pose
  // in between.
  if (std::exchange(stale_, true)) return;
  if (move_listeners_ > 0) {
    // Goes to each component of the object once at least one of them listens. No copy of the list
    // is made, so a listener must not add or remove components on this object.
    for (Component* const component : game_object().components()) component->OnTransformMoved();
  }
  for (Transform* const child : children_) child->MarkMoved();
}

Transform& Transform::root() { return parent_ ? parent_->root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* const child : children_) below = std::max(below, child->Height());
  return below + 1;
}

// Changes nothing itself, so callers run it before they touch the links.
void Transform::CheckNewParent(const Transform& parent) const {
  const auto refuse = [&](std::string_view why) {
    base::Throw("\"{}\" cannot become a child of \"{}\": {}", name(), parent.name(), why);
  };
  if (parent.IsChildOf(*this)) refuse("that is itself or its own descendant");
  if (parent.game_object().is_template() != game_object().is_template()) {
    refuse("only one of them is part of a template");
  }
  // Adds the levels of this subtree to those from the new parent up to its root. With a limit of
  // 256, a subtree of 3 levels fits under a parent on level 253 but is refused under one on level
  // 254.
  int depth = Height();
  for (const Transform* above = &parent; above; above = above->parent_) ++depth;
  if (depth > kMaxDepth) refuse(fmt::format("the tree would be over {} levels deep", kMaxDepth));
}

void Transform::SetParent(const Handle<Transform>& parent, bool keep_world_pose) {
  Transform* const old_parent = parent_;
  Transform* const new_parent = parent.get();
  // The parent it already has is no change, so the transform also keeps its place among its
  // siblings.
  if (new_parent == old_parent || !alive() || game_object().destroying()) return;
  // Comes before the first change, so a refusal leaves the hierarchy as it was.
  if (new_parent) CheckNewParent(*new_parent);

  // Read only when kept: each of them works out the world pose.
  Vector3 world_position, world_scale;
  Quaternion world_rotation;
  if (keep_world_pose) {
    world_position = position();
    world_rotation = rotation();
    world_scale = lossy_scale();
  }

  // scene() is asked while the old parents are still linked, and the object keeps the answer
  // itself once it is a root.
  if (!new_parent) game_object().scene_ = game_object().scene();
  Detach();
  if (new_parent) Attach(*new_parent);
  // Comes before the world pose is restored, so that what a derived transform works out from its
  // new parent does not replace the kept position.
  OnPlaced();

  if (keep_world_pose) {
    set_position(world_position);
    set_rotation(world_rotation);
    // What the parent makes of a unit scale along each of this transform's own axes.
    set_local_scale({1, 1, 1});
    // Needs the rotation set above, since lossy_scale() depends on how the axes lie in the parent.
    // Under a parent scaled by 2, a unit scale measures 2, so a kept scale of 6 becomes 3 here.
    set_local_scale(DivideOrZero(world_scale, lossy_scale()));
  }

  game_object().RefreshActive();
  ComponentList moved;
  game_object().CollectComponents(*moved, true);
  Tell(*moved, &Component::OnParentChanged);
  if (old_parent) old_parent->NotifyChildrenChanged();
  if (new_parent) new_parent->NotifyChildrenChanged();
}

// Expects a transform without a parent: an old parent's list would keep its entry. Checking the
// new parent and calling OnPlaced are left to the caller.
void Transform::Attach(Transform& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
  MarkMoved();
}

void Transform::Detach() {
  if (!parent_) return;
  // From the back: short-lived children are the last ones.
  std::vector<Transform*>& siblings = parent_->children_;
  // The base of a reverse iterator points one past its element, hence the - 1. In {a, b, c} the
  // search for b has its base at c. This relies on the transform being in its parent's list.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  parent_ = nullptr;
  MarkMoved();
}

// Takes over the parent, the exact slot among the siblings and the children. This transform's own
// links are overwritten, so it must come without any.
void Transform::TakePlaceOf(Transform& old) {
  // Marks the children while they still hang from the old transform. The setter below would not
  // reach them if this transform is stale already.
  old.MarkMoved();
  parent_ = std::exchange(old.parent_, nullptr);
  children_ = std::exchange(old.children_, {});
  if (parent_) std::ranges::replace(parent_->children_, &old, this);
  for (Transform* const child : children_) child->parent_ = this;

  local_rotation_ = old.local_rotation_;
  local_scale_ = old.local_scale_;
  OnPlaced();
  // Goes through the virtual setter, and after OnPlaced, so an override sees the new parent and
  // has the last word on the position.
  set_local_position(old.local_position_);
  // The children come last, when the pose they depend on is complete.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->OnPlaced();
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= child_count()) {
    base::Throw("\"{}\" has no child {}: it has {}", name(), index, child_count());
  }
  return *children_[static_cast<size_t>(index)];
}

// Searches depth first and goes back when a branch fails: for "Panel/Title", a first "Panel"
// without a "Title" does not hide a second one that has it. Only the last part of a path, which
// has no slash, ends the search.
Handle<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* const child : children_) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Handle<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::sibling_index() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  // SetAsLastSibling relies on this with its -1.
  if (index < 0 || index >= parent_->child_count()) index = parent_->child_count() - 1;
  const int current = sibling_index();
  if (index == current) return;
  std::vector<Transform*>& siblings = parent_->children_;
  siblings.erase(siblings.begin() + current);
  // The index counts after the removal: moving a to 2 in {a, b, c, d} goes through {b, c, d} to
  // {b, c, a, d}.
  siblings.insert(siblings.begin() + index, this);
  // The order matters to components at any height, such as a canvas that draws this subtree, so
  // all ancestors are told and not just the parent.
  for (const Transform* above = parent_; above; above = above->parent_) {
    for (Component* const component : above->game_object().components()) {
      component->OnDescendantsReordered();
    }
  }
  parent_->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
  const std::vector<Component*>& components = game_object().components();
  // A callback may add or remove components, so the walk goes over a copy.
  ComponentList snapshot;
  snapshot->assign(components.begin(), components.end());
  Tell(*snapshot, &Component::OnChildrenChanged);
}

// Over a list of the caller's, which the callbacks cannot change.
void Transform::Tell(std::span<Component* const> components, void (Component::*callback)()) {
  for (Component* const component : components) {
    // The flags are read right before each call, so a component ended by an earlier callback in
    // the same round is passed over.
    if (component->awake_ && !component->ended_) Guarded([&] { (component->*callback)(); });
  }
}

}  // namespace engine
