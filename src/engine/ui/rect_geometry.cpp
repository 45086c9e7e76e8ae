/*
 * Converts points and boxes between the screen, the world and the local spaces of transforms.
 * Screen points become rays, and RayToLocal meets them with a transform's plane; the hit test and
 * the conversion to world points build on that. The bounds functions instead multiply local
 * transforms up the hierarchy and take a box around the corners. WorldToLocal serves them when the
 * target space is not an ancestor.
 */
#include "engine/ui/rect_geometry.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Overlay rays start this far in front of z = 0, as RayToLocal rejects a plane behind the ray's
// origin.
constexpr float kOverlayEyeDistance = 1e4f;

Rect Union(Rect a, Rect b) {
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.x_max(), b.x_max()), std::max(a.y_max(), b.y_max())});
}

Matrix4 LocalToSpace(const Transform& transform, const Transform& space) {
  // Reaching `space` ends the climb, so for an ancestor only the local transforms in between are
  // multiplied. If the root comes first, the product is in world space and WorldToLocal takes it
  // the rest of the way.
  if (&transform == &space) return {};
  const Handle<Transform> parent = transform.parent();
  return (parent ? LocalToSpace(*parent, space) : WorldToLocal(space)) *
         Trs(transform.local_position(), transform.local_rotation(), transform.local_scale());
}

void IncludeDescendants(const Transform& parent, const Transform& space, Rect& bounds) {
  for (const Transform* const child : parent.children()) {
    // An inactive child hides its whole subtree. A child without a rectangle adds no box itself,
    // but those below it still count.
    if (!child->game_object().active_self()) continue;
    const RectTransform* const rect = RectTransform::Of(child);
    if (rect) bounds = Union(bounds, BoundsIn(space, *rect));
    IncludeDescendants(*child, space, bounds);
  }
}

}  // namespace

Ray RayThrough(Vector2 screen_point, const Handle<Camera>& camera) {
  return camera ? camera->ScreenPointToRay(screen_point)
                : Ray{{screen_point, -kOverlayEyeDistance}, kForward};
}

std::optional<Vector2> RayToLocal(const Transform& plane, const Ray& ray) {
  // Solves origin + x * across + y * up = ray.origin + distance * ray.direction. The plane's own
  // depth axis plays no part, so it may be scaled to nothing.
  const Matrix4& axes = plane.local_to_world();
  const Vector3 across = axes[0];
  const Vector3 up = axes[1];
  const Vector3 offset = ray.origin - Vector3(axes[3]);
  const Vector3 normal = Cross(across, up);
  const float facing = Dot(normal, ray.direction);
  // Zero means the ray runs along the plane or the plane has collapsed to a line or point. The
  // distance to the plane is the negated quotient, so a positive quotient puts it behind the
  // origin.
  if (facing == 0 || Dot(normal, offset) / facing > 0) return std::nullopt;
  // Cramer's rule. With across (2, 0, 0), up (0, 1, 0), offset (6, 3, -10) and direction (0, 0,
  // 1), facing is 2 and the result is (3, 3).
  const Vector2 local{Dot(Cross(offset, up), ray.direction) / facing,
                      Dot(Cross(across, offset), ray.direction) / facing};
  // A tiny facing can make the division overflow; that counts as a miss, so callers get finite
  // numbers.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return local;
}

std::optional<Vector2> ScreenPointToLocal(const Transform& plane, Vector2 screen_point,
                                          const Handle<Camera>& camera) {
  return RayToLocal(plane, RayThrough(screen_point, camera));
}

std::optional<Vector3> ScreenPointToWorld(const Transform& plane, Vector2 screen_point,
                                          const Handle<Camera>& camera) {
  const std::optional<Vector2> local = ScreenPointToLocal(plane, screen_point, camera);
  return local ? std::optional(plane.TransformPoint({*local, 0})) : std::nullopt;
}

Vector2 WorldToScreenPoint(Vector3 world, const Handle<Camera>& camera) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen_point,
                         const Handle<Camera>& camera) {
  const std::optional<Vector2> local = ScreenPointToLocal(rect, screen_point, camera);
  return local && rect.rect().Contains(*local);
}

Matrix4 WorldToLocal(const Transform& transform) {
  const auto reciprocal = [](float scale) { return scale == 0 ? 0 : 1 / scale; };
  const Vector3 scale = transform.local_scale();
  const Matrix4 shrink =
      Trs({}, {}, {reciprocal(scale.x), reciprocal(scale.y), reciprocal(scale.z)});
  const Quaternion back = Inverse(transform.local_rotation());
  // Undoes scale, rotation and translation in reverse order. Turning the negated position by the
  // inverse rotation lets one Trs do both of the latter.
  const Matrix4 from_parent = shrink * Trs(back * -transform.local_position(), back, {1, 1, 1});
  const Handle<Transform> parent = transform.parent();
  return parent ? from_parent * WorldToLocal(*parent) : from_parent;
}

Rect BoundsIn(const Transform& space, const RectTransform& rect) {
  const Matrix4 to_space = LocalToSpace(rect, space);
  const Rect& own = rect.rect();
  std::optional<Rect> bounds;
  // All four corners are needed because of rotation: a square of side 2 turned by 45 degrees has a
  // box about 2.83 wide.
  for (const float x : {own.x, own.x_max()}) {
    for (const float y : {own.y, own.y_max()}) {
      const Vector3 corner = MultiplyPoint(to_space, {x, y, 0});
      const Rect point{corner.x, corner.y, 0, 0};
      // Starts from the first corner rather than a zero rectangle, which would pull the origin
      // into the box.
      bounds = bounds ? Union(*bounds, point) : point;
    }
  }
  return *bounds;
}

Rect BoundsOfTree(const RectTransform& root) {
  Rect bounds = root.rect();
  IncludeDescendants(root, root, bounds);
  return bounds;
}

}  // namespace engine
