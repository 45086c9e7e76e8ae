#pragma once

#include "base/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

template <class Owner>
class FieldList;

// A live particle, in its system's simulation space.
struct Particle {
  // From 0 at its birth to 1.
  float age() const { return 1 - remaining_lifetime / start_lifetime; }

  Vector3 position;
  Vector3 velocity;
  float rotation = 0;  // degrees, clockwise
  float size = 0;      // the current ones
  Color color;
  float remaining_lifetime = 0;
  float start_lifetime = 0;
  float start_size = 0;
  Color start_color;
};

// Particles that are born together, `time` seconds into each cycle of the system.
struct ParticleBurst {
  static void Describe(FieldList<ParticleBurst>& fields);

  float time = 0;
  int count = 0;
};

enum class ParticleAnimationType { WholeSheet, SingleRow };
ENUM_NAMES(ParticleAnimationType, WholeSheet, SingleRow);

// Takes each particle through the tiles of its texture, counted in rows from the bottom left.
struct TextureSheetAnimation {
  static void Describe(FieldList<TextureSheetAnimation>& fields);

  // The texture coordinates of a particle's tile; the whole texture while this is off.
  Rect TileOf(const Particle& particle) const;

  bool enabled = false;
  int tiles_x = 1;
  int tiles_y = 1;
  ParticleAnimationType animation = ParticleAnimationType::WholeSheet;
  int cycle_count = 1;  // in a particle's life
  int row_index = 0;
};

}  // namespace engine
