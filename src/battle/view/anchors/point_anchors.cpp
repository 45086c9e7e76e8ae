/*
 * Fills in the stored pose that the point anchors hand out. The setters work it out once, from a
 * sprite, a map place or a terrain cell, and it stays until the next setter call; the gliding
 * anchor instead adds to it frame by frame.
 */
#include "battle/view/anchors/point_anchors.h"

#include "battle/view/anchors/sprite_track.h"
#include "battle/view/view_space.h"
#include "battle/world/adapters/terrain_view.h"
#include "battle/world/objects/tz_sprite_obj.h"
#include "engine/device/time.h"

namespace tz {

bool EffectTransformAnchor::OnRender(float /*cur_time*/, float /*tick*/) {
  // The glide runs on the engine's frame time, not on the tick passed in.
  position_ += glide_.Step(engine::Time::delta_time());
  return true;
}

void FixedAnchor::SetAtSprite(int sprite_id, float forward, float y_offset) {
  // The sprite is watched only within this call, so the anchor doesn't follow when it moves on.
  const WatchedSprite sprite = WatchSprite(sprite_id);
  if (!sprite) return;
  position_ = ViewPoint(sprite->position() + sprite->header() * FixedNum::FromFloat(forward),
                        sprite->altitude() + FixedNum::FromFloat(y_offset));
  rotation_ = HeadingRotation(sprite->header());
}

void FixedAnchor::SetAtPosition(int x, int y) {
  // Only the place changes here; the rotation set earlier stays, which is why the header variant
  // calls Face as well.
  const FixedVec2 place = FixedVec2::FromLua(x, y);
  position_ = ViewPoint(place, GetHeight(place));
}

void FixedAnchor::SetAtPositionHeader(int x, int y, int header_x, int header_y) {
  SetAtPosition(x, y);
  Face(header_x, header_y);
}

void FixedAnchor::SetCellPosition(int x, int y, int z) {
  position_ = TerrainView::GetViewPosition(x, y, z) + engine::kUp * 0.5f;
}

void FixedAnchor::SetCellPositionHeader(int x, int y, int z, int header_x, int header_y) {
  SetCellPosition(x, y, z);
  Face(header_x, header_y);
}

int FixedAnchor::GetHeight(FixedVec2 position) const { return ColumnHeight(position); }

}  // namespace tz
