#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "fixed/fixed_vec2.h"

namespace tz {

class TzSpriteObj;

// The view only ever reads a sprite.
using WatchedSprite = std::shared_ptr<const TzSpriteObj>;

// Null for an unknown uid; the uid of another kind of object is an error.
WatchedSprite WatchSprite(int uid);

// A sprite's movement, made smooth one logic step behind the world. Each logic step puts the shown
// place back where the sprite was a step ago, and the frames carry it on at the measured speed.
class SpriteTrack {
 public:
  void Reset(const TzSpriteObj& sprite);

  // The logic step. A sprite at exactly (0, 0) counts as having no position.
  void Record(const TzSpriteObj& sprite, FixedNum tick, FixedNum least_speed = 0);
  void RecordAltitude(const TzSpriteObj& sprite, FixedNum tick);

  // The frame step.
  void Advance(float seconds);

  FixedVec2 position() const { return position_; }
  FixedNum altitude() const { return altitude_; }
  engine::Vector3 view_position() const;

  FixedVec2 direction() const { return direction_; }  // of length 1, or zero at rest
  FixedNum speed() const { return speed_; }

 private:
  FixedVec2 position_;
  FixedVec2 last_position_;
  FixedVec2 direction_;
  FixedNum speed_;
  FixedNum altitude_;
  FixedNum last_altitude_;
  FixedNum vertical_speed_;
};

}  // namespace tz
