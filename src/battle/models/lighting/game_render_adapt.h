#pragma once

#include "battle/models/lighting/reflor.h"
#include "battle/models/lighting/tz_light.h"

namespace tz {

// The scripts' front to the lights.
class GameRenderAdapt {
 public:
  static void SetDefaultLight(float red, float green, float blue) {
    Reflor::set_default_light({red, green, blue});
  }
  static void RemoveDefaultLight() { Reflor::set_default_light({}); }

  // False without a light. The other two may be null; a light keeps the anchor it has.
  static bool AddLight(const std::shared_ptr<TzLight>& light, std::shared_ptr<LightAction> action,
                       AnchorPtr anchor) {
    if (!light) return false;
    if (anchor) light->AttachFaceAnchor(std::move(anchor));
    if (action) light->AttachAction(std::move(action));
    return true;
  }
  static void RemoveLight(TzLight& light) { light.Destroy(); }
};

}  // namespace tz
