#pragma once

#include <array>
#include <vector>

#include "base/enum_names.h"
#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace engine {

class UiComponent;

enum class Axis { Horizontal, Vertical };
ENUM_NAMES(Axis, Horizontal, Vertical);

// Into a Vector2.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

// A transform with a rectangle, laid out against its parent's. The anchors are two points of the
// parent's rectangle and the pivot is a point of its own, each from (0, 0) at the bottom left to
// (1, 1). The pivot is the local origin.
class RectTransform final : public Transform {
  ENGINE_OBJECT(RectTransform, Transform)

 public:
  RectTransform() = default;

  // Null for a plain transform.
  static RectTransform* Of(const Transform* transform);

  // In local space. Always current, and finite whatever the fields hold.
  const Rect& rect() const { return rect_; }

  Vector2 anchor_min() const { return anchor_min_; }
  Vector2 anchor_max() const { return anchor_max_; }
  Vector2 pivot() const { return pivot_; }
  void set_anchor_min(Vector2 anchor) { SetAnchors(anchor, anchor_max_); }
  void set_anchor_max(Vector2 anchor) { SetAnchors(anchor_min_, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  void set_pivot(Vector2 pivot);

  // The pivot's offset from the like point between the anchors.
  Vector2 anchored_position() const { return anchored_position_; }
  void set_anchored_position(Vector2 position);
  Vector3 anchored_position_3d() const { return {anchored_position_, local_position().z}; }
  void set_anchored_position_3d(Vector3 position);

  // The size beyond the span of the anchors.
  Vector2 size_delta() const { return size_delta_; }
  void set_size_delta(Vector2 delta);

  // A corner's offset from its anchor. Setting one leaves the opposite corner where it is.
  Vector2 offset_min() const { return anchored_position_ - size_delta_ * pivot_; }
  Vector2 offset_max() const { return offset_min() + size_delta_; }
  void set_offset_min(Vector2 offset) { SetOffsets(offset, offset_max()); }
  void set_offset_max(Vector2 offset) { SetOffsets(offset_min(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;

  void set_local_position(Vector3 position) override;
  void OnFieldsLoaded() override;

 protected:
  void OnPlaced() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;
  void Refresh();
  void Recompute(std::vector<UiComponent*>& resized);

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_position_;
  Vector2 size_delta_{100, 100};
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace engine
