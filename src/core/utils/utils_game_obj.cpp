/*
 * Finds objects by name below a root, turns points about an axis and measures interface
 * rectangles. Both public searches rest on FindByName and turn its null into the root, so a caller
 * that must know whether the name exists has to compare the answer's own name.
 */
#include "core/utils/utils_game_obj.h"

#include "base/error.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"

namespace tz {
namespace {

// A match deep under the first child wins over a direct child that comes later.
engine::Transform* FindByName(engine::Transform& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.children()) {
    if (engine::Transform* const found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::GameObject& UtilsGameObj::GetGameObjChild(engine::GameObject& root, std::string_view name) {
  return GetTransformChild(root, name).game_object();
}

engine::Transform& UtilsGameObj::GetTransformChild(engine::GameObject& root,
                                                   std::string_view name) {
  engine::Transform* const found = FindByName(root.transform(), name);
  return found ? *found : root.transform();
}

engine::Vector3 UtilsGameObj::RotateRound(engine::Vector3 position, engine::Vector3 center,
                                          engine::Vector3 axis, float degrees) {
  return center + engine::AngleAxis(degrees, axis) * (position - center);
}

engine::Vector4 UtilsGameObj::GetWorldCorners(const engine::GameObject& object) {
  const auto rect = object.GetComponent<engine::RectTransform>();
  if (!rect) base::Throw("\"{}\" has no RectTransform", object.name());
  // Two opposite corners give all four edges while the sides run along the world's x and y.
  const auto [bottom_left, top_left, top_right, bottom_right] = rect->GetWorldCorners();
  return {bottom_left.x, top_right.x, bottom_left.y, top_right.y};
}

}  // namespace tz
