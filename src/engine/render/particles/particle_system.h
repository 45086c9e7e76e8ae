#pragma once

#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/particles/particle.h"
#include "engine/render/stepped_set.h"
#include "engine/scene/component.h"

namespace engine {

// Whether particles move along with their system.
enum class ParticleSimulationSpace { Local, World };
ENUM_NAMES(ParticleSimulationSpace, Local, World);

// Which scale counts: the world's, the system's own, or the world's for places of birth alone.
enum class ParticleScalingMode { Hierarchy, Local, Shape };
ENUM_NAMES(ParticleScalingMode, Hierarchy, Local, Shape);

// A cone opens along +z; a circle lies in the xy plane and, like a sphere, emits outward.
enum class ParticleShape { Cone, Sphere, Circle };
ENUM_NAMES(ParticleShape, Cone, Sphere, Circle);

// Emits and moves particles, every frame after the late step. A ParticleSystemRenderer on the same
// object draws them. Disabling it removes them.
class ParticleSystem : public Component {
  ENGINE_OBJECT(ParticleSystem, Component)

 public:
  static constexpr int kParticleLimit = 10000;

  // Starts the emission from its beginning; live particles stay.
  void Play();
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool is_playing() const { return emitting_ || !particles_.empty(); }

  // Advances by hand, in place of this frame's own step. Plays a system that has not played since
  // it was enabled.
  void Simulate(float seconds);

  // Oldest first.
  const std::vector<Particle>& particles() const { return particles_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }
  int max_particles() const;

  float simulation_speed() const { return simulation_speed_; }
  void set_simulation_speed(float speed) { simulation_speed_ = speed; }
  float start_speed() const { return start_speed_; }
  void set_start_speed(float speed) { start_speed_ = speed; }
  float start_size() const { return start_size_; }
  void set_start_size(float size) { start_size_ = size; }
  float start_rotation() const { return start_rotation_; }  // degrees
  void set_start_rotation(float degrees) { start_rotation_ = degrees; }

  ParticleSimulationSpace simulation_space() const { return simulation_space_; }
  ParticleScalingMode scaling_mode() const { return scaling_mode_; }
  const TextureSheetAnimation& texture_sheet() const { return texture_sheet_; }

  // Where particles are in the world, and by how much their sizes grow on the way there.
  Matrix4 simulation_to_world() const;
  Vector3 scale() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Enabled = SteppedSet<ParticleSystem, FramePhase::kParticles>;
  friend Enabled;

  void StepFrame();
  void Advance(float seconds);
  void Age(Particle& particle, float seconds, Vector3 gravity) const;
  double TakeBirths(float seconds);
  Particle NewParticle();
  Matrix4 emitter_to_world() const;
  float NextRandom();  // in [0, 1)

  float duration_ = 5;
  bool loop_ = true;
  bool play_on_awake_ = true;
  float simulation_speed_ = 1;
  ParticleSimulationSpace simulation_space_ = ParticleSimulationSpace::Local;
  ParticleScalingMode scaling_mode_ = ParticleScalingMode::Local;
  int max_particles_ = 1000;

  float rate_over_time_ = 10;
  std::vector<ParticleBurst> bursts_;
  ParticleShape shape_ = ParticleShape::Cone;
  float angle_ = 25;
  float radius_ = 0;

  float start_lifetime_ = 5;
  float start_speed_ = 5;
  float start_size_ = 1;
  float start_rotation_ = 0;
  Color start_color_ = kWhite;
  float gravity_modifier_ = 0;
  float end_size_factor_ = 1;
  Color end_color_factor_ = kWhite;
  TextureSheetAnimation texture_sheet_;

  std::vector<Particle> particles_;
  bool played_ = false;
  bool emitting_ = false;
  double time_ = 0;         // since Play
  double births_owed_ = 0;  // the fraction that the rate has left over
  int64_t manual_frame_ = -1;
  uint64_t random_state_ = 0;
};

}  // namespace engine
