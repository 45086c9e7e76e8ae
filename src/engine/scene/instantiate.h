#pragma once

#include "engine/scene/game_object.h"

namespace engine {

// Copies a template or a scene object, with its descendants, into the scene, keeping its local
// pose. References between parts of the original lead to the same parts of the copy. The copy's
// name ends in "(Clone)", and it has woken by the time this returns, unless it is inactive.
GameObject& Instantiate(const GameObject& original, const Handle<Transform>& parent = nullptr);

// The same for any object: a component is copied with its scene object, an asset by itself.
Object& InstantiateObject(const Object& original, const Handle<Transform>& parent = nullptr);

template <class T>
requires(!std::is_same_v<T, GameObject> &&
         std::derived_from<T, Object>) T& Instantiate(const T& original,
                                                      const Handle<Transform>& parent = nullptr) {
  return static_cast<T&>(InstantiateObject(original, parent));
}

}  // namespace engine
