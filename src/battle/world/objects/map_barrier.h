#pragma once

#include "fixed/fixed_vec2.h"

namespace tz {

class TzSpriteObj;

// Has a say in every vetted move, on the plane or in height.
class IMapBarrier {
 public:
  virtual ~IMapBarrier() = default;

  // May rewrite the step. True settles it: later barriers are not asked to adjust.
  virtual bool CheckAdjustByBarrier(TzSpriteObj& sprite, FixedVec2 from, FixedVec2& step) = 0;
  virtual bool CheckAdjustByBarrier(TzSpriteObj& sprite, FixedNum from, FixedNum& step) = 0;

  // True refuses the move.
  virtual bool CheckPositionByBarrier(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 step) = 0;
  virtual bool CheckPositionByBarrier(TzSpriteObj& sprite, FixedNum from, FixedNum step) = 0;
};

// Is told of every vetted move that was accepted, just before the sprite makes it.
class IMapTrigger {
 public:
  virtual ~IMapTrigger() = default;

  virtual void UpdateSpriteByTrigger(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 step) = 0;
  virtual void UpdateSpriteByTrigger(TzSpriteObj& sprite, FixedNum from, FixedNum step) = 0;
};

}  // namespace tz
