#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace tz {

class CLabel;
class CSprite;

// Plugs into the widgets what they know nothing of: the language, and the interface's camera.
class GameUtils {
 public:
  // Installs the four hooks below. Widgets that woke earlier stay as they are.
  static void InitUIComponent();

  static engine::Vector2 DragFilter(float x, float y) { return ScreenToWorldPoint(x, y); }

  // These translate a label, and move a sprite from the atlas "prefix_language" to the player's
  // language. While the preference "hok_GM_UI" is 1 they hide the widget instead.
  static void CLabelAwakeSetLanguage(CLabel& label);
  static void CSpriteAwakeSetLanguage(CSprite& sprite);

  // Drops every reference to these bundles, which leaves them to the next sweep.
  static void CSpriteRelease(const std::vector<std::string>& bundles);

  // Through the camera "UICamera" under the interface root; unchanged when there is none.
  static engine::Vector3 ScreenToWorldPoint(float x, float y);

  // Makes the file writable and reads it. Nothing when that fails.
  static std::optional<std::string> SafeReadAllBytes(const std::string& path);
};

}  // namespace tz
