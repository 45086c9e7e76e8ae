#pragma once

#include "battle/world/states/sprite_state_logic.h"

namespace tz {

struct ForceStateId {
  enum { Taken = 1, Blance = 2 };
};

// A force waiting to be taken, and what the last one has come to. Setting a force wakes the logic.
class TakenMVo : public LogicMVo {
 public:
  using LogicMVo::LogicMVo;

  // Becomes the upward speed.
  FixedNum ver_force() const { return ver_force_; }
  void set_ver_force(FixedNum force) {
    ver_force_ = force;
    WakeLogic();
  }

  // Becomes the direction and speed of a slide.
  FixedVec2 hor_force() const { return hor_force_; }
  void set_hor_force(FixedVec2 force) {
    hor_force_ = force;
    WakeLogic();
  }

  // Recorded at every step of an effect, and not reset by the next force.
  FixedNum ver_speed;
  FixedVec2 hor_header;
  FixedNum hor_speed;

  FixedNum ver_rate = FixedNum(1) / 2;  // read by nothing: any landing ends the upward effect
  FixedNum hor_rate = FixedNum(1) / 2;  // the share of its speed that a rebound keeps

 private:
  FixedNum ver_force_;
  FixedVec2 hor_force_;
};

// Hands a force to the sprite's gravity and inertia logics, which it needs, and sends a slide that
// is stopped hard back the way it came. It sleeps between forces.
class SpriteForceLogic final : public SpriteStateLogic {
 public:
  static constexpr int kSlot = LogicGroup::Force;

  SpriteForceLogic() : SpriteStateLogic(kSlot) {}

  void OnStart() override;
  TakenMVo& taken() { return taken_; }

 private:
  TakenMVo taken_{*this};
};

}  // namespace tz
