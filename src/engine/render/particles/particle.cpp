/*
 * Picks the part of a texture that a particle shows at its age, and names the fields of bursts and
 * sheet animations for FieldList.
 */
#include "engine/render/particles/particle.h"

#include "base/numbers.h"
#include "engine/object/field_list.h"

namespace engine {

void ParticleBurst::Describe(FieldList<ParticleBurst>& fields) {
  fields.Field<&ParticleBurst::time>("time");
  fields.Field<&ParticleBurst::count>("count");
}

void TextureSheetAnimation::Describe(FieldList<TextureSheetAnimation>& fields) {
  using Sheet = TextureSheetAnimation;
  fields.Field<&Sheet::enabled>("enabled");
  fields.Field<&Sheet::tiles_x>("numTilesX");
  fields.Field<&Sheet::tiles_y>("numTilesY");
  fields.Field<&Sheet::animation>("animation");
  fields.Field<&Sheet::cycle_count>("cycleCount");
  fields.Field<&Sheet::row_index>("rowIndex");
}

Rect TextureSheetAnimation::TileOf(const Particle& particle) const {
  if (!enabled || tiles_x < 1 || tiles_y < 1) return {0, 0, 1, 1};
  const int64_t frames = int64_t{tiles_x} * tiles_y;
  const float cycles = particle.age() * static_cast<float>(cycle_count);
  // Only the fraction counts, so a completed cycle is back at its first tile.
  const double progress = cycles - std::floor(cycles);

  int64_t frame = 0;
  if (animation == ParticleAnimationType::WholeSheet) {
    frame = base::ToInt<int64_t>(progress * static_cast<double>(frames));
  } else if (animation == ParticleAnimationType::SingleRow) {
    frame = base::ToInt(progress * tiles_x) + int64_t{row_index} * tiles_x;
  }
  // Wraps a row_index beyond the sheet: row 3 of a 4 by 2 sheet starts at frame 12, which becomes
  // 4, the start of row 1.
  frame %= frames;
  const Vector2 tile = 1.0f / Vector2(tiles_x, tiles_y);
  // On that sheet, one whole-sheet cycle at age 0.625 reaches frame 5: column 1, row 1, corner
  // (0.25, 0.5).
  const Vector2 corner = Vector2(frame % tiles_x, frame / tiles_x) * tile;
  return {corner.x, corner.y, tile.x, tile.y};
}

}  // namespace engine
