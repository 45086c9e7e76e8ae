#pragma once

#include <utility>
#include <vector>

#include "engine/object/field.h"
#include "engine/scene/game_object.h"

namespace engine {

// A finished copy of a tree that has not woken yet. Internal to the engine.
class TreeCopy {
 public:
  explicit TreeCopy(const GameObject& original);

  GameObject& root() const { return *root_; }
  Object* CopyOf(const Object* original) const;  // null for one outside the tree

  // Puts copied trees into the scene. All are in place before the first component wakes.
  static void Release(const std::vector<GameObject*>& roots, const Handle<Transform>& parent);

  // Copies the declared fields, leaving references as they are.
  static void CopyFields(const Object& from, Object& to);

 private:
  using Pair = std::pair<const Object*, Object*>;

  GameObject& CopyStructure(const GameObject& original, std::vector<Pair>& parents_first);
  void Remap(const Shape& shape, void* value) const;
  static void LeaveTemplate(GameObject& object);

  std::vector<Pair> by_original_;
  GameObject* root_;
};

}  // namespace engine
