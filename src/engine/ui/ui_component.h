#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Into [0, 1], with NaN as 0.
constexpr float Fraction(float value) { return value > 0 ? Clamp01(value) : 0; }

// A component of the interface. Its object has a rectangle, and it hears when that or the canvas
// groups over it change. An override of any callback calls its base's too.
class UiComponent : public Component {
  ENGINE_OBJECT(UiComponent, Component)

 public:
  // Added when the object has only a plain transform.
  RectTransform& rect_transform() const;

 protected:
  UiComponent() = default;

  void Awake() override { rect_transform(); }

  // Both come to every awake component, and are guarded like the other callbacks.
  virtual void OnRectChanged() {}  // its size or pivot
  virtual void OnCanvasGroupChanged() {}

 private:
  friend class CanvasGroup;
  friend class RectTransform;
};

}  // namespace engine
