/*
 * Runs a particle emitter in steps of time. StepFrame, or Simulate in its place, hands scaled
 * seconds to Advance, which ages the live particles, removes the dead and then adds those that
 * TakeBirths finds due. NewParticle works in the emitter's space and, for world simulation,
 * converts to the world at once; simulation_to_world must agree with that. Play restarts the clock
 * that births are counted from.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

ENGINE_TYPE(ParticleSystem, "Engine.ParticleSystem") {
  type.Field<&Self::duration_>("duration");
  type.Field<&Self::loop_>("loop");
  type.Field<&Self::play_on_awake_>("playOnAwake");
  type.Field<&Self::simulation_speed_>("simulationSpeed");
  type.Field<&Self::simulation_space_>("simulationSpace");
  type.Field<&Self::scaling_mode_>("scalingMode");
  type.Field<&Self::max_particles_>("maxParticles");
  type.Field<&Self::rate_over_time_>("rateOverTime");
  type.Field<&Self::bursts_>("bursts");
  type.Field<&Self::shape_>("shape");
  type.Field<&Self::angle_>("angle");
  type.Field<&Self::radius_>("radius");
  type.Field<&Self::start_lifetime_>("startLifetime");
  type.Field<&Self::start_speed_>("startSpeed");
  type.Field<&Self::start_size_>("startSize");
  type.Field<&Self::start_rotation_>("startRotation");
  type.Field<&Self::start_color_>("startColor");
  type.Field<&Self::gravity_modifier_>("gravityModifier");
  type.Field<&Self::end_size_factor_>("endSizeFactor");
  type.Field<&Self::end_color_factor_>("endColorFactor");
  type.Field<&Self::texture_sheet_>("textureSheetAnimation");
}

void ParticleSystem::Play() {
  // The id sets systems with equal state on different sequences. It goes in once per enabling, and
  // a restart carries on with the sequence.
  if (!played_) random_state_ += static_cast<uint64_t>(id());
  played_ = emitting_ = true;
  time_ = births_owed_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
  if (!played_) Play();
  // StepFrame skips its own step when it finds the current frame here, so the frame is not
  // advanced twice.
  manual_frame_ = Time::frame_count();
  Advance(seconds * simulation_speed_);
}

int ParticleSystem::max_particles() const { return std::clamp(max_particles_, 0, kParticleLimit); }

Vector3 ParticleSystem::scale() const {
  // NewParticle applies the scale to the place of birth in this mode, so none is left to apply
  // later.
  if (scaling_mode_ == ParticleScalingMode::Shape) return {1, 1, 1};
  return scaling_mode_ == ParticleScalingMode::Local ? transform().local_scale()
                                                     : transform().lossy_scale();
}

Matrix4 ParticleSystem::emitter_to_world() const {
  return Trs(transform().position(), transform().rotation(), scale());
}

Matrix4 ParticleSystem::simulation_to_world() const {
  return simulation_space_ == ParticleSimulationSpace::World ? Matrix4() : emitter_to_world();
}

void ParticleSystem::OnEnable() {
  Enabled::Add(*this);
  if (play_on_awake_) Play();
}

void ParticleSystem::OnDisable() {
  Enabled::Remove(*this);
  played_ = emitting_ = false;
  Clear();
}

void ParticleSystem::StepFrame() {
  if (manual_frame_ != Time::frame_count()) Advance(Time::delta_time() * simulation_speed_);
}

void ParticleSystem::Advance(float seconds) {
  // The negated test turns NaN away along with zero and negative spans.
  if (!(seconds > 0) || std::isinf(seconds) || !is_playing()) return;
  Vector3 gravity = kUp * (-kGravity * gravity_modifier_);
  if (simulation_space_ != ParticleSimulationSpace::World) {
    // Local particles are turned with the system later, so gravity is turned back first to pull
    // down in the world.
    gravity = Inverse(transform().rotation()) * gravity;
  }

  for (Particle& particle : particles_) Age(particle, seconds, gravity);
  std::erase_if(particles_, [](const Particle& p) { return !(p.remaining_lifetime > 0); });

  // The dead are already gone and leave room. Births beyond the room are lost, not owed, and
  // newborns first age in the next step.
  const int births = std::min(base::ToInt(TakeBirths(seconds)), max_particles() - particle_count());
  for (int i = 0; i < births && start_lifetime_ > 0; ++i) particles_.push_back(NewParticle());
}

void ParticleSystem::Age(Particle& particle, float seconds, Vector3 gravity) const {
  particle.remaining_lifetime -= seconds;
  // Velocity changes before position: from rest, a gravity of -10 for 0.1 s gives a velocity of -1
  // and a move of -0.1.
  particle.velocity += gravity * seconds;
  particle.position += particle.velocity * seconds;
  particle.size = particle.start_size * Lerp(1.0f, end_size_factor_, particle.age());
  particle.color = particle.start_color * Lerp(kWhite, end_color_factor_, particle.age());
}

// Moves the emission's clock on, and answers how many particles that span brings.
double ParticleSystem::TakeBirths(float seconds) {
  if (!emitting_) return 0;
  const double cycle = std::fmax(duration_, 0.01);
  const double from = time_;
  time_ += seconds;
  if (!loop_ && time_ >= cycle) {
    // Cuts the span at the cycle's end, so the last step brings only the births before it.
    time_ = std::max(from, cycle);
    emitting_ = false;
  }

  // The fraction waits for later steps: at a rate of 10, two steps of 0.25 s bring 2 births and
  // then 3.
  births_owed_ += (time_ - from) * std::fmin(std::fmax(rate_over_time_, 0), 1e9);
  double births = std::floor(births_owed_);
  births_owed_ -= births;
  for (const ParticleBurst& burst : bursts_) {
    const auto times_before = [&](double time) {
      // Counts the burst's moments strictly before a time, one a cycle. With a cycle of 5 and a
      // burst at 0, a step from 4.9 to 5.1 goes from 1 to 2 and fires once. A first step from 0
      // goes from 0 to 1, so the opening burst is not missed.
      return std::fmax(std::ceil((time - burst.time) / cycle), 0);
    };
    births += (times_before(time_) - times_before(from)) * std::max(burst.count, 0);
  }
  return births;
}

Particle ParticleSystem::NewParticle() {
  const float around = NextRandom() * 2 * kPi;
  const Vector3 outward(std::cos(around), std::sin(around), 0);
  Vector3 direction = outward;
  Vector3 place = outward;
  if (shape_ == ParticleShape::Cone) {
    // The root spreads places evenly over the disc. At a spread of 0.5 and an angle of 25, the
    // particle starts halfway out, tilted by 12.5 degrees.
    const float spread = std::sqrt(NextRandom());
    const float tilt = spread * angle_ * kDeg2Rad;
    direction = outward * std::sin(tilt) + kForward * std::cos(tilt);
    place = outward * spread;
  } else if (shape_ == ParticleShape::Sphere) {
    const float z = NextRandom() * 2 - 1;
    place = direction = outward * std::sqrt(1 - z * z) + kForward * z;
  }

  Particle particle;
  particle.position = place * radius_;
  particle.velocity = direction * start_speed_;
  if (scaling_mode_ == ParticleScalingMode::Shape) particle.position *= transform().lossy_scale();
  if (simulation_space_ == ParticleSimulationSpace::World) {
    // Fixes the emitter's pose at birth, so later moves of the system leave the particle alone.
    const Matrix4 to_world = emitter_to_world();
    particle.position = MultiplyPoint(to_world, particle.position);
    particle.velocity = MultiplyVector(to_world, particle.velocity);
  }
  particle.rotation = start_rotation_;
  particle.size = particle.start_size = start_size_;
  particle.color = particle.start_color = start_color_;
  particle.remaining_lifetime = particle.start_lifetime = start_lifetime_;
  return particle;
}

// A generator for each system keeps a run repeatable, and disturbs nobody else's numbers.
float ParticleSystem::NextRandom() {
  random_state_ = random_state_ * 6364136223846793005u + 1442695040888963407u;
  // A float holds the top 24 bits exactly, so the result stays below 1.
  return static_cast<float>(random_state_ >> 40) / (1 << 24);
}

}  // namespace engine
