#include "battle/world/states/sprite_force_logic.h"

#include "battle/world/states/sprite_gravtiy_logic.h"
#include "battle/world/states/sprite_inertia_logic.h"

namespace tz {
namespace {

class ForceStateBlance final : public RestingSpriteState {
 public:
  // A missing logic is reported when the sprite starts, not at the first force.
  StateChange OnStart(FixedNum) override {
    LogicOfSprite<SpriteGravtiyLogic>();
    LogicOfSprite<SpriteInertiaLogic>();
    return StateChange::Success;
  }
};

class ForceStateTaken final : public BasicSpriteState {
 public:
  explicit ForceStateTaken(TakenMVo& taken) : taken_(taken) {}

  bool BreakCondition(FixedNum, IState&) override {
    return taken_.ver_force() != 0 || !taken_.hor_force().IsZero();
  }

  StateChange OnStart(FixedNum) override {
    LogicOfSprite<SpriteGravtiyLogic>().hover().hover_speed = taken_.ver_force();
    SlideMVo& slide = LogicOfSprite<SpriteInertiaLogic>().slide();
    // The setter normalises once more, which can change the last bits.
    slide.set_slide_header(taken_.hor_force().normalized());
    slide.slide_speed = taken_.hor_force().magnitude();
    taken_.set_ver_force(0);
    taken_.set_hor_force({});
    return StateChange::Success;
  }

  StateProc OnProcess(FixedNum, FixedNum, FixedNum) override {
    SlideMVo& slide = LogicOfSprite<SpriteInertiaLogic>().slide();
    RecordFlight(LogicOfSprite<SpriteGravtiyLogic>());
    RecordOrRebound(slide);
    return slide.slide_speed != 0 || taken_.ver_speed != 0 ? StateProc::Suspend : StateProc::End;
  }

 private:
  // A landing of any speed, on the ground or on a roof, ends the vertical effect.
  void RecordFlight(SpriteGravtiyLogic& gravity) {
    const bool flying = gravity.cur_state_id() == GravtiyStateId::Hover;
    taken_.ver_speed = flying ? gravity.hover().hover_speed : 0;
  }

  void RecordOrRebound(SlideMVo& slide) {
    if (slide.slide_speed > 0 || taken_.hor_speed <= 1) {
      taken_.hor_header = slide.slide_header();
      taken_.hor_speed = slide.slide_speed;
    } else {
      slide.set_slide_header(-taken_.hor_header);
      slide.slide_speed = taken_.hor_speed * taken_.hor_rate;
    }
  }

  TakenMVo& taken_;
};

}  // namespace

void SpriteForceLogic::OnStart() {
  using Id = ForceStateId;
  RegisterState(Id::Blance, std::make_unique<ForceStateBlance>(), Id::Blance, {Id::Taken},
                /*is_default=*/true, /*is_lazy=*/true);
  RegisterState(Id::Taken, std::make_unique<ForceStateTaken>(taken_), Id::Blance, {Id::Taken});
  SpriteStateLogic::OnStart();
}

}  // namespace tz
