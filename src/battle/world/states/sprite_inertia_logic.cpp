/*
 * Slides a sprite along the direction and speed in a shared record that other logics may write,
 * and rests otherwise. The sliding state reads the record at every step, so a change made during a
 * slide takes effect at the next one.
 */
#include "battle/world/states/sprite_inertia_logic.h"

#include "battle/world/terrain/tz_terrain.h"

namespace tz {
namespace {

class FrictionStateBlance final : public RestingSpriteState {
 public:
  explicit FrictionStateBlance(SlideMVo& slide) : slide_(slide) {}

  StateChange OnStart(FixedNum) override {
    // A slide that ends at the grid's edge still has its speed; left uncleared, it would start
    // again from rest.
    slide_.slide_speed = 0;
    slide_.set_slide_header({});
    return StateChange::Success;
  }

 private:
  SlideMVo& slide_;
};

class FrictionStateSlide final : public BasicSpriteState {
 public:
  explicit FrictionStateSlide(SlideMVo& slide) : slide_(slide) {}

  bool BreakCondition(FixedNum, IState&) override {
    return !slide_.slide_header().IsZero() && slide_.slide_speed != 0;
  }

  StateProc OnProcess(FixedNum, FixedNum, FixedNum tick) override {
    TzSpriteObj& slider = sprite();
    // Worked out twice: at speed 10, friction 10 and tick 1/10, the grid check looks 1 ahead, but
    // on the ground the sprite moves 0.9.
    const auto target = [&] {
      return slider.position() + slide_.slide_header() * slide_.slide_speed * tick;
    };
    if (!TzTerrain::IsValid(target())) return StateProc::End;
    if (slider.height() <= 0) {
      slide_.slide_speed = FixedMath::Max(slide_.slide_speed - slide_.friction_factor * tick, 0);
    }
    slider.set_position(target());
    return slide_.slide_speed == 0 ? StateProc::End : StateProc::Suspend;
  }

 private:
  SlideMVo& slide_;
};

}  // namespace

void SpriteInertiaLogic::OnStart() {
  using Id = FrictionStateId;
  RegisterState(Id::Blance, std::make_unique<FrictionStateBlance>(slide_), Id::Blance, {Id::Slide},
                /*is_default=*/true);
  RegisterState(Id::Slide, std::make_unique<FrictionStateSlide>(slide_), Id::Blance, {});
  SpriteStateLogic::OnStart();
}

}  // namespace tz
