/*
 * Checks a state machine by the order of its calls, and the force, inertia and gravity logics by
 * the motion they give a sprite. Machine runs scripted states that write their calls into one
 * journal, which the tests compare as text. Physics puts sprites with the three logics on a flat
 * map of 10 by 3 cells, sets a force and reads height, speed or state after steps of an eighth of
 * a second.
 */
#include "battle/world/geometry/round_regions.h"
#include "battle/world/states/sprite_force_logic.h"
#include "battle/world/states/sprite_gravtiy_logic.h"
#include "battle/world/states/sprite_inertia_logic.h"
#include "support/world/world_test.h"

namespace tz {
namespace {

using test::About;
using test::Num;
using test::Vec;
using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedState : BaseState {
  explicit ScriptedState(std::vector<std::string>& journal) : journal(journal) {}

  bool BreakCondition(FixedNum, IState&) override { return Note("ask", accepts); }
  StateChange OnStart(FixedNum time) override { return Note("enter@" + time.ToString(), hooks); }
  StateChange OnEnd(FixedNum) override { return Note("exit", hooks); }
  // The logged number isn't the length of one call: two calls of the machine's OnProcess with 1
  // log 1 and then 2, and a new state begins at 1 again, so it is the time spent in the state.
  StateProc OnProcess(FixedNum, FixedNum delta_time, FixedNum) override {
    return Note(delta_time.ToString(), answer);
  }

  template <class Result>
  Result Note(const std::string& what, Result result) {
    journal.push_back(fmt::format("{} {}", id(), what));
    return result;
  }

  std::vector<std::string>& journal;
  bool accepts = true;
  StateChange hooks = StateChange::Success;
  StateProc answer = StateProc::Suspend;
};

class Machine : public test::WorldTest, public IStateEvent {
 protected:
  // The machine takes ownership, but the object itself stays where it is, so a test can use the
  // returned reference to rescript a state between calls.
  ScriptedState& Add(int id, int next, std::vector<int> breaks, bool is_default = false) {
    auto state = std::make_unique<ScriptedState>(journal_);
    ScriptedState& added = *state;
    EXPECT_TRUE(machine_.RegisterState(id, std::move(state), next, std::move(breaks), is_default));
    return added;
  }

  void OnStateChange(FixedNum, int from, int to) override {
    journal_.push_back(fmt::format("{}>{} in {}", from, to, machine_.cur_state_id()));
  }

  // Declared before the machine, so it outlives the states that refer to it.
  Lines journal_;
  StateMachine machine_;
};

// Hold asks no candidate. Suspend asks them in order and stops at the first that accepts, so 3 is
// never asked. End goes to the next state without asking. The start takes its time from the host's
// clock, 99, and later entries from OnProcess.
TEST_F(Machine, BreaksToTheFirstCandidateThatAccepts) {
  WorldHost::Get().engine_time = [] { return FixedNum(99); };
  ScriptedState& first = Add(0, 0, {1, 2, 3}, true);
  Add(1, 0, {}).accepts = false;
  Add(2, 3, {}).answer = StateProc::End;
  Add(3, 0, {});
  machine_.RegisterEvent(this);
  machine_.OnStart();
  first.answer = StateProc::Hold;
  machine_.OnProcess(5, 1);
  first.answer = StateProc::Suspend;
  machine_.OnProcess(6, 1);
  machine_.OnProcess(7, 1);
  EXPECT_THAT(journal_,
              ElementsAre("0 enter@99", "0 1", "0 2", "1 ask", "2 ask", "0 exit", "0>2 in 0",
                          "2 enter@6", "2 1", "2 exit", "2>3 in 2", "3 enter@7"));
}

// Id 9 is already taken, and the negative ids and 10 are refused as well. None of the refused
// states becomes the default, so starting and processing give a single log line and no calls.
TEST_F(Machine, RefusesBadIdsAndIdlesWithoutADefault) {
  Add(9, 9, {});
  for (const int id : {-1, -2, 9, 10}) {
    EXPECT_FALSE(machine_.RegisterState(id, std::make_unique<BaseState>(), 0, {}, true)) << id;
  }
  machine_.OnStart();
  machine_.OnProcess(1, 1);
  EXPECT_THAT(log_, ElementsAre("logic error!"));
  EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(Machine, ABadTransitionLogsAndStays) {
  // Neither 7 nor 42 is registered: Suspend tries the first and End the second. No exit is logged,
  // so the old state isn't left for an unknown target.
  ScriptedState& state = Add(0, 42, {7}, true);
  machine_.OnStart();
  machine_.OnProcess(1, 1);
  state.answer = StateProc::End;
  machine_.OnProcess(2, 1);
  EXPECT_THAT(Take(errors_), ElementsAre("changeState Error!!7   rt==Failed",
                                         "changeState Error!!42   rt==Failed"));
  EXPECT_THAT(journal_, ElementsAre("0 enter@0", "0 1", "0 2"));
}

// A failed hook is only reported. The change to 1 logs the same text as a change to an unknown id,
// yet it is made.
TEST_F(Machine, FailedHooksAreLoggedAndStopNothing) {
  Add(0, 0, {1}, true).hooks = StateChange::Failed;
  Add(1, 0, {}).hooks = StateChange::Failed;
  machine_.OnStart();
  machine_.OnProcess(1, 1);
  machine_.OnEnd();
  EXPECT_EQ(machine_.cur_state_id(), 1);
  EXPECT_THAT(Take(errors_), ElementsAre("Vek.TZ.StateMachineinitState Error!!",
                                         "Vek.TZ.StateMachinecommitChangeState Error!!",
                                         "changeState Error!!1   rt==Failed",
                                         "Vek.TZ.StateMachineendState Error!!"));
}

class Physics : public test::WorldTest {
 protected:
  struct Body {
    std::shared_ptr<TzSpriteObj> sprite;
    std::shared_ptr<SpriteForceLogic> force = std::make_shared<SpriteForceLogic>();
    std::shared_ptr<SpriteInertiaLogic> inertia = std::make_shared<SpriteInertiaLogic>();
    std::shared_ptr<SpriteGravtiyLogic> gravity;
  };

  Physics() { LoadMap(test::FlatSketch(10, 3)); }

  Body AddBody(double x, double height = 0, bool air_mode = false) {
    Body body{std::static_pointer_cast<TzSpriteObj>(registry().AddTzObject(SpriteObjectVO(0, 1)))};
    body.gravity =
        std::make_shared<SpriteGravtiyLogic>(air_mode, std::make_shared<CCricleRegion>(1));
    body.sprite->AddObjLogic(body.force);
    body.sprite->AddObjLogic(body.inertia);
    body.sprite->AddObjLogic(body.gravity);
    map_->AddSpiritObj(body.sprite, Vec(x, 1.5), {}, Num(height));
    return body;
  }

  // The reading after each of the next steps.
  template <class Read>
  std::vector<double> Trace(int steps, Read read) {
    std::vector<double> readings;
    for (int i = 0; i < steps; ++i) {
      Step();
      readings.push_back(read().AsDouble());
    }
    return readings;
  }
};

TEST_F(Physics, AnUpwardForceFliesLandsAndSleeps) {
  const Body body = AddBody(1);
  Step();
  EXPECT_EQ(body.gravity->cur_state_id(), GravtiyStateId::Land);
  EXPECT_TRUE(body.force->lazy());

  // One step takes up the force, then the speed falls by 6 a step: 10, 4, -2 and -8 change the
  // height by 1.25, 0.5, -0.25 and -1, and the last fall stops at 0. Landing takes one more step,
  // and the force goes lazy a step later.
  body.force->taken().set_ver_force(10);
  EXPECT_THAT(Trace(6, [&] { return body.sprite->height(); }),
              ElementsAre(0, 1.25, 1.75, 1.5, 0.5, 0));
  Step();
  EXPECT_EQ(body.gravity->cur_state_id(), GravtiyStateId::Land);
  EXPECT_FALSE(body.force->lazy());
  Step();
  EXPECT_TRUE(body.force->lazy());
}

TEST_F(Physics, FrictionEndsASlideOnTheGroundOnly) {
  const Body walker = AddBody(1);
  const Body flier = AddBody(1, 2, true);
  for (const Body& body : {walker, flier}) body.force->taken().set_hor_force({4, 0});
  EXPECT_THAT(Trace(6, [&] { return walker.inertia->slide().slide_speed; }),
              ElementsAre(4, 2.75, 1.5, 0.25, 0, 0));
  // Friction takes 1.25 a step, and the sprite moves by the speed that is left: (2.75 + 1.5 +
  // 0.25) / 8. The flier keeps its speed of 4 for five steps: 1 + 5 * 4 / 8 = 3.5.
  EXPECT_EQ(walker.sprite->position(), Vec(1 + 4.5 / 8, 1.5));
  EXPECT_TRUE(walker.force->lazy());
  EXPECT_EQ(flier.sprite->position(), Vec(3.5, 1.5));
  EXPECT_EQ(flier.sprite->height(), 2);
}

// At speed 8 a step is 1 long, so the one after 9.5 would leave the map, which ends at 10. The
// sprite stops there and comes back at speed 4, half a unit a step.
TEST_F(Physics, AHardStopReboundsAtHalfTheSpeed) {
  const Body body = AddBody(8.5, 2, true);
  EXPECT_EQ(body.force->taken().ver_rate, Num(0.5));
  body.force->taken().set_hor_force({8, 0});
  EXPECT_THAT(Trace(6, [&] { return body.sprite->position().x; }),
              ElementsAre(8.5, 9.5, 9.5, 9.5, 9, 8.5));

  // A force with no horizontal part stops the slide, which counts as another hard stop.
  body.force->taken().set_ver_force(1);
  Step(2);
  EXPECT_EQ(body.inertia->slide().slide_speed, 2);
  EXPECT_THAT(body.inertia->slide().slide_header(), About(1, 0));
}

TEST_F(Physics, AForceNeedsTheOtherTwoLogics) {
  const auto sprite = Spawn(1, 1);
  sprite->AddObjLogic(std::make_shared<SpriteForceLogic>());
  EXPECT_THROW(sprite->StartLogic(), base::Error);
}

TEST_F(Physics, ListenersChangeOnlyBetweenSteps) {
  const Body body = AddBody(1);
  Lines heard;
  const auto listener = [&](const char* name) {
    return std::make_shared<TzObjStateEvent>([&, name](SpriteStateLogic&, FixedNum, int, int to) {
      heard.push_back(name + std::to_string(to));
    });
  };
  const auto leaving = listener("leaving ");
  const auto joining = listener("joining ");
  // Registered first, so it swaps the two before their turn. The swap still waits: "leaving" hears
  // the current change, and "joining" hears from the next one on.
  body.gravity->RegisterEvent(
      std::make_shared<TzObjStateEvent>([&](SpriteStateLogic& logic, FixedNum, int, int) {
        logic.RemoveEvent(leaving);
        logic.RegisterEvent(joining);
      }));
  EXPECT_TRUE(body.gravity->RegisterEvent(leaving));
  EXPECT_FALSE(body.gravity->RegisterEvent(leaving));
  Step();
  body.sprite->set_height(5);
  Step();
  EXPECT_THAT(heard, ElementsAre("leaving 3", "joining 1"));
}

// A map whose filter offers every sprite as a roof.
struct RoofedMap : TzMapObj {
  using TzMapObj::TzMapObj;
  std::optional<MapSprites> GetSpiritObj(int32_t, std::string_view) const override {
    return map_sprites();
  }
};

// The floor's height of 1 and its roof of 2 stop the rider at 3; without the offer it falls to 0.
// Raising the floor carries the rider in the same step, and moving it away drops the rider and
// clears the floor's list.
TEST_F(Physics, ASpriteRidesARoofThatTheMapOffers) {
  for (const bool offered : {false, true}) {
    if (offered) map_ = std::make_shared<RoofedMap>(100);
    const Body floor = AddBody(5, 1, true);
    floor.sprite->set_roof(2);
    const Body rider = AddBody(5.5, 4);
    Step(8);
    ASSERT_EQ(rider.sprite->height(), offered ? 3 : 0);
    if (!offered) continue;

    EXPECT_EQ(floor.gravity->roof().lift_sprites.size(), 1u);
    floor.gravity->hover().hover_height += 1;
    Step();
    EXPECT_EQ(rider.sprite->height(), 4);
    floor.sprite->set_position(Vec(2, 1.5));
    Step(8);
    EXPECT_EQ(rider.gravity->cur_state_id(), GravtiyStateId::Land);
    EXPECT_THAT(floor.gravity->roof().lift_sprites, IsEmpty());
  }
}

}  // namespace
}  // namespace tz
