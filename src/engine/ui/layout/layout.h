#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// What an object asks for along one axis. A negative value leaves it to the other components.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  // its share of the room left over
};

// A component that has a say in its object's size. Of those that give a value, the highest
// priority holds, and among equals the largest value.
class LayoutSource {
 public:
  // Heights are asked for once widths are settled.
  virtual LayoutSize Measure(Axis axis) = 0;
  virtual int layout_priority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

// A component that sizes its own rectangle, or sizes and places its children.
class LayoutController : public UiComponent {
  ENGINE_OBJECT(LayoutController, UiComponent)

 public:
  virtual bool arranges_children() const = 0;
  virtual void Arrange(Axis axis) = 0;

 protected:
  void SetDirty();
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
};

// Automatic layout: it runs once a frame, before meshes are built, wherever something changed.
class Layout {
 public:
  // What the object asks for has changed. Cheap where no controller is concerned.
  static void MarkDirty(const Transform& transform);

  // Lays out the rectangle, and the controllers that follow on below it, at once.
  static void RebuildNow(RectTransform& rect);
  static void RebuildDirty();

  // What the object's enabled sources ask for together; none of it is negative.
  static LayoutSize Measure(const Transform& transform, Axis axis);
};

}  // namespace engine
