#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

// Between rectangles and the screen. A screen point is in pixels from the bottom left. The camera
// is the canvas's event camera: empty for an overlay, whose world is the screen.
namespace engine {

Ray RayThrough(Vector2 screen_point, const Handle<Camera>& camera);

// Where the line of sight meets the transform's plane. Empty when it does not.
std::optional<Vector2> RayToLocal(const Transform& plane, const Ray& ray);
std::optional<Vector2> ScreenPointToLocal(const Transform& plane, Vector2 screen_point,
                                          const Handle<Camera>& camera);
std::optional<Vector3> ScreenPointToWorld(const Transform& plane, Vector2 screen_point,
                                          const Handle<Camera>& camera);
Vector2 WorldToScreenPoint(Vector3 world, const Handle<Camera>& camera);

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen_point,
                         const Handle<Camera>& camera);

// Unlike an inverse matrix this copes with an axis scaled to nothing, which it maps to 0.
Matrix4 WorldToLocal(const Transform& transform);

// The upright box around a rectangle, in the local space of `space`. For an ancestor's space it is
// free of the rounding of world coordinates.
Rect BoundsIn(const Transform& space, const RectTransform& rect);

// The box around `root` and every active rectangle below it, in the space of `root`.
Rect BoundsOfTree(const RectTransform& root);

}  // namespace engine
