/*
 * Keeps the renderers of an effect in step with its canvas, or has its particle systems drawn as
 * widgets instead. Show picks between the two; while widgets do the drawing, Update leaves the
 * renderers alone.
 */
#include "ui/effects/c_effect.h"

#include "base/numbers.h"
#include "engine/object/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/core/ui_root.h"
#include "ui/effects/c_particle_graphic.h"

namespace tz {

ENGINE_TYPE(CEffect, "CEffect") {}

void CEffect::CopyStateFrom(const engine::Object& original) {
  Graphic::CopyStateFrom(original);
  const auto& effect = static_cast<const CEffect&>(original);
  as_particle_graphic_ = effect.as_particle_graphic_;
  // The renderers of a fitted effect are already shrunk, so the flag goes with the copy; at a fit
  // of 0.8 a second shrinking would leave 0.64.
  fitted_to_screen_ = effect.fitted_to_screen_;
}

void CEffect::Show(bool as_particle_graphic) {
  as_particle_graphic_ = as_particle_graphic;
  if (as_particle_graphic) {
    for (const auto& system : game_object().GetComponentsInChildren<engine::ParticleSystem>()) {
      system->game_object().GetOrAddComponent<CParticleGraphic>().set_raycast_target(false);
    }
    return;
  }
  for (const auto& graphic : game_object().GetComponentsInChildren<CParticleGraphic>(true)) {
    // Must precede the destruction, as it needs the graphic's material and state.
    graphic->ResetParticleSystem();
    engine::DestroyImmediate(graphic);
  }
}

void CEffect::Start() {
  Graphic::Start();
  set_raycast_target(false);
}

void CEffect::Update() {
  if (as_particle_graphic_) return;
  const engine::Handle<engine::Canvas> host = canvas();
  if (!host || host->sorting_order() == canvas_order_) return;
  canvas_order_ = host->sorting_order();

  const float fit = UIRoot::current_rate() / UIRoot::STANDARD_RATE;
  // The flag is set even when fit is 1 or more, so a later change of order does not shrink the
  // renderers.
  const bool shrink = !std::exchange(fitted_to_screen_, true) && fit < 1;
  for (const auto& renderer : game_object().GetComponentsInChildren<engine::Renderer>()) {
    if (shrink) renderer->transform().set_local_scale(renderer->transform().local_scale() * fit);
    renderer->set_sorting_order(base::WrapAdd(canvas_order_, 1));
  }
}

}  // namespace tz
