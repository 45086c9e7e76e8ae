#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace tz {

// Placing screens that no script has made.
class UIUtils {
 public:
  using Object = engine::Handle<engine::GameObject>;

  // Puts the object, or a copy of it, under the parent: unmoved, unscaled and on its layer.
  static Object AddChild(const Object& parent, const Object& object, bool is_instantiate);

  // The descendant at a path such as "Panel/Title".
  static Object Find(const Object& object, std::string_view url);

  static void SetRectTransform(const Object& object, engine::Vector2 size_delta,
                               engine::Vector2 anchored_position, engine::Vector2 anchor_max,
                               engine::Vector2 anchor_min, engine::Vector2 pivot);
};

}  // namespace tz
