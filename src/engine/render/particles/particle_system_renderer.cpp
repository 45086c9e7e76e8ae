/*
 * Turns each live particle into a square that faces the camera, and works out a bounding sphere
 * for the whole set. Both start from the particle system on the same object, and take places from
 * its simulation_to_world and the stretch of sizes from its scale. Without a system nothing is
 * drawn.
 */
#include "engine/render/particles/particle_system_renderer.h"

#include "engine/object/type_builder.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_TYPE(ParticleSystemRenderer, "Engine.ParticleSystemRenderer") {}

void ParticleSystemRenderer::AppendGeometry(const Camera& camera, Geometry& geometry) const {
  const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system) return;
  const Matrix4 to_world = system->simulation_to_world();
  const Matrix4 camera_to_world = Inverse(camera.world_to_camera());
  const Vector3 scale = system->scale();
  // The camera's axes in the world. The stretch is tied to them, so it does not turn with a
  // particle's rotation.
  const Vector3 right = Vector3(camera_to_world[0]) * scale.x;
  const Vector3 up = Vector3(camera_to_world[1]) * scale.y;

  for (const Particle& particle : system->particles()) {
    const Vector3 center = MultiplyPoint(to_world, particle.position);
    const float cos = std::cos(particle.rotation * kDeg2Rad) * particle.size;
    const float sin = std::sin(particle.rotation * kDeg2Rad) * particle.size;
    const Rect tile = system->texture_sheet().TileOf(particle);
    const auto corner = [&](float u, float v) {
      // A positive rotation is clockwise on screen: at 90 degrees cos is 0 and the right edge
      // points along -up.
      const Vector3 offset =
          (right * cos - up * sin) * (u - 0.5f) + (right * sin + up * cos) * (v - 0.5f);
      return MeshVertex{center + offset, kUp, tile.min() + tile.size() * Vector2(u, v),
                        particle.color};
    };
    geometry.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
}

BoundingSphere ParticleSystemRenderer::bounds() const {
  const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system) return Renderer::bounds();
  float largest = 0;
  for (const Particle& particle : system->particles()) {
    largest = std::fmax(largest, std::abs(particle.size));
  }
  BoundingSphere sphere = SphereAround(system->particles(), [](const Particle& particle) {
                            return particle.position;
                          }).Transformed(system->simulation_to_world());
  // The sphere so far holds only centres, so half the largest square's diagonal is added: 1.41 for
  // size 2 at scale 1. This follows the transform because scale() already contains the scale.
  sphere.radius += largest * Magnitude(Vector2(system->scale())) / 2;
  return sphere;
}

}  // namespace engine
