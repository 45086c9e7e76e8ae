#pragma once

#include "battle/world/objects/tz_map_obj.h"

namespace tz {

// The base of map logics that want to hear of moves, or of sprites entering and leaving.
class BasicMapLogic : public BasicObjLogic, public IMapTrigger {
 public:
  BasicMapLogic() = default;
  BasicMapLogic(bool position_notify, bool live_notify)
      : position_notify_(position_notify), live_notify_(live_notify) {}

  void OnStart() override;
  void OnEnd() override;

  void UpdateSpriteByTrigger(TzSpriteObj& sprite, FixedVec2 from, FixedVec2 step) override {
    OnSpritePosition(sprite, from, from + step);
  }
  void UpdateSpriteByTrigger(TzSpriteObj& sprite, FixedNum from, FixedNum step) override {
    OnSpriteHeight(sprite, from, from + step);
  }

  std::shared_ptr<TzMapObj> obj_map() const { return OwnerAs<TzMapObj>(); }

 protected:
  virtual void OnSpritePosition(TzSpriteObj&, FixedVec2 /*from*/, FixedVec2 /*to*/) {}
  virtual void OnSpriteHeight(TzSpriteObj&, FixedNum /*from*/, FixedNum /*to*/) {}
  virtual void OnAddSprite(TzSpriteObj&) {}
  virtual void OnRemoveSprite(TzSpriteObj&) {}

 private:
  bool position_notify_ = false;
  bool live_notify_ = false;
  TzMapObj::OnSpriteMapEvent::Handler on_add_, on_remove_;  // while attached
};

}  // namespace tz
