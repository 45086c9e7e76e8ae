#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/core/sized.h"

namespace tz {

// Takes over its object's particle system: steps it in unscaled time, and draws its particles as a
// mesh of the canvas while the system's own renderer shows nothing.
class CParticleGraphic : public Sized<engine::Graphic> {
  ENGINE_OBJECT(CParticleGraphic, engine::Graphic)

 public:
  // What hides the renderers.
  static engine::Material& common_material();

  // Converts the system from world units to those of the canvas, once. False without a system.
  bool Initialize();

  // Hands the system back to its renderer.
  void ResetParticleSystem();

  engine::Handle<engine::Texture> main_texture() const override;

  void CopyStateFrom(const engine::Object& original) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnPopulateMesh(engine::UiMesh& mesh) override;

 private:
  void TakeMaterial(const engine::Handle<engine::Material>& material);
  engine::Rect UvOf(const engine::Particle& particle) const;

  engine::Handle<engine::Texture> particle_texture_;  // holds over the sprite
  engine::Handle<engine::Sprite> particle_sprite_;
  engine::Handle<engine::ParticleSystem> system_;
  engine::Handle<engine::Material> renderer_material_;  // the one it had
  bool converted_ = false;
};

}  // namespace tz
