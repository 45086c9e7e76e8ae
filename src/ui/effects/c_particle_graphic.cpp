/*
 * Draws a particle system as quads in a canvas mesh. Awake calls Initialize, which finds the
 * system, scales its start values once and puts a hidden material on its renderer. After that,
 * Update steps the system and marks the mesh dirty, and OnPopulateMesh turns the particles into
 * quads. ResetParticleSystem undoes the conversion; converted_ tells whether there is one to undo.
 */
#include "ui/effects/c_particle_graphic.h"

#include "base/process_state.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/render/particles/particle_system_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/core/ui_root.h"

namespace tz {
namespace {

using engine::Handle;
using engine::Material;
using engine::ParticleSystem;
using engine::ParticleSystemRenderer;
using engine::Vector2;

constexpr float kSmallestTurn = 0.01f;  // radians

struct HiddenMaterial {
  Handle<Material> material;
};

// The rotation too, since effects are authored with that in mind.
void ScaleStartValues(ParticleSystem& system, float factor) {
  // Values of zero or less are left as they are, so scaling back skips the same ones.
  if (system.start_speed() > 0) system.set_start_speed(system.start_speed() * factor);
  if (system.start_size() > 0) system.set_start_size(system.start_size() * factor);
  if (system.start_rotation() > 0) system.set_start_rotation(system.start_rotation() * factor);
}

void AddParticle(engine::UiMesh& mesh, const engine::Particle& particle, Vector2 center,
                 engine::Rect uv) {
  // Positive rotation turns clockwise: 90 degrees gives right = (0, -size / 2). Turns under 0.01
  // radians, about 0.57 degrees, become exactly 0, which keeps the quad's edges straight along the
  // axes.
  float turn = -particle.rotation * engine::kDeg2Rad;
  if (std::abs(turn) < kSmallestTurn) turn = 0;
  const Vector2 right = Vector2(std::cos(turn), std::sin(turn)) * (particle.size / 2);
  const Vector2 up(-right.y, right.x);
  const engine::Color32 color = engine::Color32::From(particle.color);
  mesh.AddQuad({{
      {{center - right - up, 0}, color, uv.min()},
      {{center - right + up, 0}, color, {uv.x, uv.y_max()}},
      {{center + right + up, 0}, color, uv.max()},
      {{center + right - up, 0}, color, {uv.x_max(), uv.y}},
  }});
}

}  // namespace

ENGINE_TYPE(CParticleGraphic, "CParticleGraphic") {
  type.Field<&CParticleGraphic::particle_texture_>("particleTexture");
  type.Field<&CParticleGraphic::particle_sprite_>("particleSprite");
}

Material& CParticleGraphic::common_material() {
  Handle<Material>& material = base::ProcessState<HiddenMaterial>::Get().material;
  // Made at the first use, and again if the handle has gone empty.
  if (!material) material = engine::New<Material>("UI/Particles/Hidden");
  return *material;
}

void CParticleGraphic::CopyStateFrom(const engine::Object& original) {
  Graphic::CopyStateFrom(original);
  // The copied system has scaled values already; without the flag Initialize would scale them
  // again.
  converted_ = static_cast<const CParticleGraphic&>(original).converted_;
}

void CParticleGraphic::Awake() {
  Graphic::Awake();
  if (!Initialize()) set_enabled(false);
}

bool CParticleGraphic::Initialize() {
  system_ = GetComponent<ParticleSystem>();
  if (!system_) return false;
  ParticleSystemRenderer& renderer = game_object().GetOrAddComponent<ParticleSystemRenderer>();
  if (!std::exchange(converted_, true)) {
    ScaleStartValues(*system_, 1 / UIRoot::StandardScale);
    // Read before the hidden material replaces it below, and just at the conversion, since a later
    // call would find the hidden one here.
    renderer_material_ = renderer.material();
    if (renderer_material_) TakeMaterial(renderer_material_);
  }
  renderer.set_material(common_material());
  return true;
}

void CParticleGraphic::TakeMaterial(const Handle<Material>& material) {
  const std::string_view shader = material->shader().name;
  // A shader named "Mobile/X" is swapped for "UI/Mobile/X". If the name still does not start with
  // "UI" after this, the graphic gets no material from here.
  if (shader.starts_with("Mobile") || shader.starts_with("Particles")) {
    material->set_shader(engine::Shader::Get(std::string("UI/").append(shader)));
  }
  set_material(material->shader().name.starts_with("UI") ? material : nullptr);
  if (material->main_texture()) particle_texture_ = material->main_texture();
}

void CParticleGraphic::ResetParticleSystem() {
  const Handle<ParticleSystemRenderer> renderer = GetComponent<ParticleSystemRenderer>();
  if (!renderer || !std::exchange(converted_, false)) return;
  // Without a system, Update and OnPopulateMesh return at once, so the rebuild asked for below
  // adds no quads.
  system_ = nullptr;
  if (const auto system = GetComponent<ParticleSystem>()) {
    ScaleStartValues(*system, UIRoot::StandardScale);
  }
  renderer->set_material(material() ? material() : renderer_material_);
  SetVerticesDirty();
}

Handle<engine::Texture> CParticleGraphic::main_texture() const {
  if (particle_texture_) return particle_texture_;
  return particle_sprite_ ? particle_sprite_->texture() : nullptr;
}

void CParticleGraphic::Update() {
  if (!system_) return;
  system_->Simulate(engine::Time::unscaled_delta_time());
  // When the last particle goes, the mesh still has vertices, so one more rebuild runs to clear
  // it; after that an idle system costs none.
  if (system_->particle_count() == 0 && mesh().vertices().empty()) return;
  SetVerticesDirty();
  SetMaterialDirty();
}

engine::Rect CParticleGraphic::UvOf(const engine::Particle& particle) const {
  const engine::TextureSheetAnimation& sheet = system_->texture_sheet();
  // The sprite's area applies without a texture and without sheet animation; otherwise the sheet
  // picks the tile.
  if (!sheet.enabled && !particle_texture_ && particle_sprite_) return particle_sprite_->outer_uv();
  return sheet.TileOf(particle);
}

void CParticleGraphic::OnPopulateMesh(engine::UiMesh& mesh) {
  const Handle<engine::Canvas> host = canvas();
  if (!system_ || !host) return;
  const bool local = system_->simulation_space() == engine::ParticleSimulationSpace::Local;
  const bool by_shape = system_->scaling_mode() == engine::ParticleScalingMode::Shape;
  // With Shape scaling and a scale factor of 2, a centre at 100 is drawn at 50; sizes are not
  // divided.
  const float divisor = by_shape ? host->scale_factor() : 1;

  for (const engine::Particle& particle : system_->particles()) {
    const Vector2 center =
        local ? particle.position : transform().InverseTransformPoint(particle.position);
    AddParticle(mesh, particle, center / divisor, UvOf(particle));
  }
}

}  // namespace tz
