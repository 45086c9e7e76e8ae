#pragma once

#include "battle/world/objects/tz_sprite_obj.h"

namespace tz {

// The base of logics whose owner is a sprite.
class BasicSpriteLogic : public BasicObjLogic {
 public:
  using BasicObjLogic::BasicObjLogic;

  // For one logic to tell another; a sprite does not call them by itself.
  virtual void OnPosition(FixedVec2 /*from*/, FixedVec2 /*to*/) {}
  virtual void OnHeight(FixedNum /*from*/, FixedNum /*to*/) {}
  virtual void OnMap(TzMapObj* /*from*/, TzMapObj* /*to*/) {}

  // Null without an owner; an owner of another class is an error.
  std::shared_ptr<TzSpriteObj> obj_sprite() const { return OwnerAs<TzSpriteObj>(); }

 protected:
  // The same, but having no owner is an error too.
  std::shared_ptr<TzSpriteObj> RequireSprite() const;
};

}  // namespace tz
