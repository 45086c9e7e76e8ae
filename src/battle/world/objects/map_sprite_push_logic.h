#pragma once

#include "battle/world/objects/basic_obj_logic.h"

namespace tz {

// A map logic that moves the lighter of two overlapping sprites out of the heavier one. A sprite
// of negative weight is immovable. Every step compares every pair.
class MapSpritePushLogic final : public BasicObjLogic {
 public:
  MapSpritePushLogic() : BasicObjLogic(LogicGroup::MapSpritePush) {}

  void OnProcess(FixedNum cur_time, FixedNum tick) override;
};

}  // namespace tz
