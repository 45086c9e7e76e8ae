#pragma once

#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace tz {

// Searches of the scene's hierarchy, inactive objects included, and two pieces of geometry.
class UtilsGameObj {
 public:
  // Depth first from `root` itself. Answers `root` when nothing has that name.
  static engine::GameObject& GetGameObjChild(engine::GameObject& root, std::string_view name);
  static engine::Transform& GetTransformChild(engine::GameObject& root, std::string_view name);

  static engine::Vector3 RotateRound(engine::Vector3 position, engine::Vector3 center,
                                     engine::Vector3 axis, float degrees);

  // An interface rectangle's (left, right, bottom, top) in the world. Throws for another object.
  static engine::Vector4 GetWorldCorners(const engine::GameObject& object);

  template <class T>
  static T& CheckComponent(engine::GameObject& object) {
    return object.GetOrAddComponent<T>();
  }

  // On `object` or its nearest ancestor that has one.
  template <class T>
  static engine::Handle<T> GetComponentBackTracing(const engine::GameObject& object) {
    return object.GetComponentInParent<T>();
  }

  // Among the descendants, each child's whole tree before the next child.
  template <class T>
  static engine::Handle<T> GetComponentInAllChild(const engine::Transform& parent) {
    for (const engine::Transform* child : parent.children()) {
      if (auto found = child->game_object().GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
  }

  // Among the descendants, all children before any of theirs.
  template <class T>
  static engine::Handle<T> GetComponentInChild(const engine::Transform& parent) {
    for (const engine::Transform* child : parent.children()) {
      if (auto found = child->GetComponent<T>()) return found;
    }
    for (const engine::Transform* child : parent.children()) {
      if (auto found = GetComponentInChild<T>(*child)) return found;
    }
    return nullptr;
  }
};

}  // namespace tz
