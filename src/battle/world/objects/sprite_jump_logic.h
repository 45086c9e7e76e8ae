#pragma once

#include "battle/world/objects/basic_sprite_logic.h"

namespace tz {

// Lets a sprite fall, instead of dropping at once, when the ground sinks by a cell or more. It can
// also jump upward: straight up for half the duration, then across.
class SpriteJumpLogic final : public BasicSpriteLogic {
 public:
  SpriteJumpLogic() : BasicSpriteLogic(LogicGroup::Move) { set_idle(true); }

  void OnStart() override;
  void OnProcess(FixedNum cur_time, FixedNum tick) override;
  void OnEnd() override;

  // Ignored while a jump is under way.
  void Jump(FixedVec2 from, FixedVec2 to, FixedNum from_height, FixedNum to_height,
            FixedNum duration);
  bool is_jumping() const { return !idle(); }

 private:
  void UpdateHeight(FixedNum new_surface, FixedNum old_surface);
  void JumpUpProcess(TzSpriteObj& sprite, FixedNum tick);

  // The handler it added, kept so that OnEnd removes that very one.
  TzSpriteObj::SurfaceEvent::Handler on_surface_;
  FixedVec2 move_speed_;
  FixedNum jump_speed_;  // negative for a fall
  FixedVec2 target_;
  FixedNum height_left_;
  FixedNum distance_left_;
  FixedNum start_surface_;
};

}  // namespace tz
