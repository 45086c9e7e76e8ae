/*
 * Mixes lights into a colour and keeps it in each grid point until the point goes stale. A light
 * that joins, leaves or moves marks the point and tells ReflorRender; the mixing waits for the
 * next read of color().
 */
#include "battle/models/lighting/meshor.h"

#include <algorithm>

#include "battle/models/lighting/reflor.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/models/lighting/tz_light.h"

namespace tz {

using engine::Vector3;

Vector3 MixLights(const LightList& lights, engine::Vector2 place) {
  Vector3 weighted;
  float total = 0;
  for (const auto& light : lights) {
    Vector3 color;
    float power = 0;
    if (!light->GetLight(place, color, power)) continue;
    // Power acts as both strength and weight: red at 3 and blue at 1 give (9, 0, 1) / 4 = (2.25,
    // 0, 0.25), before the default light is added.
    weighted += color * power * power;
    total += power;
  }
  return (total == 0 ? Vector3() : weighted / total) + Reflor::default_light();
}

bool Meshor::Has(const TzLight& light) const {
  return std::ranges::any_of(lights_, [&](const auto& held) { return held.get() == &light; });
}

void Meshor::AddLight(TzLight& light) {
  if (!Has(light)) lights_.push_back(light.shared());
  Stale();
}

void Meshor::DelLight(const TzLight& light) {
  std::erase_if(lights_, [&](const auto& held) { return held.get() == &light; });
  Stale();
}

void Meshor::WavedLight(const TzLight& light) {
  if (Has(light)) Stale();
}

void Meshor::Stale() {
  stale_ = true;
  ReflorRender::NoteChange();
}

Vector3 Meshor::color() {
  if (stale_) color_ = GetColor();
  stale_ = false;
  return color_;
}

}  // namespace tz
