#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws the particles of its object's system as squares that face the camera.
class ParticleSystemRenderer : public Renderer {
  ENGINE_OBJECT(ParticleSystemRenderer, Renderer)

 public:
  void AppendGeometry(const Camera& camera, Geometry& geometry) const override;
  BoundingSphere bounds() const override;
};

}  // namespace engine
