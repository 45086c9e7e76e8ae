/*
 * Steps animators and particle systems through a known number of frames, 60 to the second, and
 * compares poses and particles with values worked out by hand. The animator tests share one small
 * skeleton with two layers, while each particle test spawns its own systems from JSON fields. The
 * last test needs no scene and asks a texture sheet directly for its tile.
 */
#include <limits>

#include "engine/render/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

using test::Near;

class AnimatorTest : public test::EngineTest {
 protected:
  // This member must stay first, because the ones below are initialised from it in the order of
  // declaration. The second layer starts at weight 0, and one of its tracks names a child that
  // does not exist, which must do no harm.
  GameObject& actor_ = test::Spawn(R"({"name": "Actor",
    "children": [{"name": "Hip", "children": [{"name": "Arm"}]}],
    "components": [{"type": "Animator", "controller": {"layers": [
      {"defaultState": "Run", "states": [
        {"name": "Run", "length": 1, "loop": true, "tracks": [{"path": "Hip",
          "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [6, 0, 0]}]}]},
        {"name": "Die", "length": 2, "tracks": [{"path": "Hip",
          "position": [{"time": 1, "value": [0, 4, 0]}, {"time": 2, "value": [0, 8, 0]}]}]}]},
      {"weight": 0, "states": [
        {"name": "Attack", "tracks": [{"path": "Hip/Arm", "rotation": [{"value": [0, 90, 0]}]},
                                      {"path": "Absent", "scale": [{"value": [2, 2, 2]}]}]}]}
    ]}}]})");
  Animator& animator_ = *actor_.GetComponent<Animator>();
  Transform& hip_ = *actor_.transform().Find("Hip");
  Transform& arm_ = *hip_.Find("Arm");
};

TEST_F(AnimatorTest, LoopsOrHoldsItsLastPoseAtItsSpeed) {
  animator_.set_speed(2);
  // 45 frames at speed 2 are 1.5 seconds, so Run, which is one second long, is halfway through its
  // second round: half of 6 is 3.
  RunFrames(45);
  EXPECT_TRUE(Near(hip_.local_position(), {3, 0, 0}));
  EXPECT_NEAR(animator_.CurrentNormalizedTime(0), 1.5f, 1e-4f);

  animator_.Play("Die");
  // Die does not loop. It is over after one second at this speed and then holds its last key.
  RunSeconds(2);
  EXPECT_EQ(hip_.local_position(), Vector3(0, 8, 0));

  // Switching the object off and on brings back the default state instead of resuming Die.
  actor_.SetActive(false);
  actor_.SetActive(true);
  EXPECT_EQ(animator_.CurrentStateName(0), "Run");
}

TEST_F(AnimatorTest, CrossFadesButDoesNotRestartTheRunningState) {
  RunFrames(15);
  // Run is already playing, so this must not set it back to its start; the 1.5 below depends on
  // that.
  animator_.CrossFade("Run", 0.1f);
  animator_.CrossFade("Die", 0.25f);
  EXPECT_EQ(animator_.CurrentStateName(0), "Die");
  // The duration is a fraction of Die's length: 0.25 * 2 is half a second, or 30 frames, and 15 of
  // them give equal weights. Run stands at 0.5 and gives x = 3, Die holds its first key at y = 4,
  // and half of each is (1.5, 2, 0).
  RunFrames(15);
  EXPECT_TRUE(Near(hip_.local_position(), {1.5f, 2, 0}));
  RunFrames(16);
  EXPECT_TRUE(Near(hip_.local_position(), {0, 4, 0}));
}

TEST_F(AnimatorTest, ALayerOverridesByWeightOnlyWhereItHasKeys) {
  animator_.Play("Attack", 1);
  RunFrames(15);
  EXPECT_TRUE(Near(arm_.local_euler_angles(), {}));
  // Attack has been playing at weight 0 without effect. Half the weight now gives half of its 90
  // degrees, and Hip, which this layer has no track for, still follows Run.
  animator_.SetLayerWeight(1, 0.5f);
  RunFrames(15);
  EXPECT_TRUE(Near(arm_.local_euler_angles(), {0, 45, 0}, 0.01f));
  EXPECT_TRUE(Near(hip_.local_position(), {3, 0, 0}));
}

TEST_F(AnimatorTest, RewritesItsPoseAtSpeedZeroAndNothingElse) {
  animator_.set_speed(0);
  // Run has keys for Hip's position only, yet the turn set here is reset as well. Arm has tracks
  // only on the layer without weight, so it keeps what was set by hand.
  hip_.set_local_euler_angles({0, 30, 0});
  arm_.set_local_position({1, 2, 3});
  RunFrames();
  EXPECT_TRUE(Near(hip_.local_euler_angles(), {}));
  EXPECT_EQ(arm_.local_position(), Vector3(1, 2, 3));
}

TEST_F(AnimatorTest, SurvivesWhatIsNotThere) {
  // There are only layers 0 and 1. A missing layer is ignored, and a missing state is logged while
  // Run goes on.
  animator_.SetLayerWeight(2, 1);
  animator_.Play("Attack", 0);
  ExpectLogged("the animator of \"Actor\" has no state \"Attack\" on layer 0");
  EXPECT_EQ(animator_.CurrentStateName(0), "Run");
  EXPECT_FALSE(animator_.HasState(-1, "Run"));

  // The animator has to cope with a lost target in the frames that follow. hip_ must not be used
  // after this.
  DestroyImmediate(hip_.game_object());
  RunFrames(2);
  DestroyImmediate(animator_.controller());
  RunFrames(2);
  EXPECT_EQ(animator_.CurrentStateName(0), "");
}

class ParticleTest : public test::EngineTest {
 protected:
  // The fields follow a comma, so they must hold at least one JSON member.
  static ParticleSystem& Make(const std::string& fields) {
    return *test::Spawn(R"({"components": [{"type": "ParticleSystem", )" + fields + "}]}")
                .GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleTest, EmitsByRateAndBurstUpToItsLimit) {
  // 135 frames are 2.25 seconds. A rate of 10 gives 22 whole particles, and a lifetime of half a
  // second leaves the last 5 alive. The looping bursts fire 3 at 0, 1 and 2 seconds and 1 at 0.5
  // and 1.5 seconds, which makes 11.
  const std::pair<std::string, int> after_two_and_a_quarter_seconds[] = {
      {R"("rateOverTime": 10)", 22},
      {R"("rateOverTime": 10, "simulationSpeed": 2)", 45},
      {R"("rateOverTime": 10, "startLifetime": 0.5)", 5},
      {R"("rateOverTime": 10, "duration": 1, "loop": false)", 10},
      {R"("rateOverTime": 10, "playOnAwake": false)", 0},
      {R"("rateOverTime": 1e30, "maxParticles": 7)", 7},
      {R"("rateOverTime": 0, "duration": 1, "bursts": [{"count": 3}, {"time": 0.5, "count": 1}])",
       11},
      {R"("rateOverTime": 0, "duration": 1, "loop": false, "bursts": [{"count": 3}])", 3},
  };
  for (const auto& [fields, expected] : after_two_and_a_quarter_seconds) {
    const ParticleSystem& system = Make(fields);
    RunFrames(135);
    EXPECT_EQ(system.particle_count(), expected) << fields;
  }
}

TEST_F(ParticleTest, ParticlesMoveAndFadeInTheirSpace) {
  const std::string one = R"("rateOverTime": 0, "bursts": [{"count": 1}], "angle": 0,
      "startSpeed": 2, "startLifetime": 2, "endSizeFactor": 3, "endColorFactor": [1, 1, 1, 0])";
  ParticleSystem& local = Make(one);
  ParticleSystem& world = Make(one + R"(, "simulationSpace": "World")");
  for (ParticleSystem* const system : {&local, &world}) system->transform().set_forward(kRight);
  // The burst comes in the first frame, so the particle is 60 frames old, half its lifetime. At
  // speed 2 it has gone 2 units: along its own z in local space, along x in the world. Size is
  // halfway from 1 to 3, and alpha halfway to 0.
  RunFrames(61);

  const Particle& particle = local.particles().at(0);
  EXPECT_TRUE(Near(particle.position, {0, 0, 2}));
  EXPECT_NEAR(particle.size, 2, 1e-4f);
  EXPECT_NEAR(particle.color.a, 0.5f, 1e-4f);
  EXPECT_TRUE(Near(world.particles().at(0).position, {2, 0, 0}));

  local.game_object().SetActive(false);
  EXPECT_FALSE(local.is_playing());
}

TEST_F(ParticleTest, SimulatingByHandTakesThePlaceOfTheFramesStep) {
  ParticleSystem& system = Make(R"("rateOverTime": 0, "bursts": [{"count": 1}])");
  RunFrames();
  {
    // The hook lasts as long as this block and takes one second off the lifetime in each of two
    // frames. The exact 3 below shows that the frames did not add their own steps.
    const FrameHook by_hand(FramePhase::kTweens, [&] { system.Simulate(1); });
    RunFrames(2);
  }
  // A step that is not a number must change nothing.
  system.Simulate(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(system.particles().at(0).remaining_lifetime, 3);
  RunFrames();
  EXPECT_LT(system.particles().at(0).remaining_lifetime, 3);
}

TEST(TextureSheetTest, PicksTheTileForAParticlesAge) {
  Particle halfway;
  halfway.start_lifetime = 2;
  halfway.remaining_lifetime = 1;
  using enum ParticleAnimationType;
  // The particle is at half its life. Of 8 tiles that is number 4, the first of the second row;
  // with two cycles it is back at tile 0; in row 1 alone it is column 2. A sheet that is off or
  // has no columns gives the whole texture.
  const std::pair<TextureSheetAnimation, Rect> cases[] = {
      {{true, 4, 2, WholeSheet, 1, 0}, {0, 0.5f, 0.25f, 0.5f}},
      {{true, 4, 2, WholeSheet, 2, 0}, {0, 0, 0.25f, 0.5f}},
      {{true, 4, 2, SingleRow, 1, 1}, {0.5f, 0.5f, 0.25f, 0.5f}},
      {{false, 4, 2, WholeSheet, 1, 0}, {0, 0, 1, 1}},
      {{true, 0, 2, WholeSheet, 1, 0}, {0, 0, 1, 1}},
  };
  for (const auto& [sheet, tile] : cases) EXPECT_EQ(sheet.TileOf(halfway), tile);
}

}  // namespace
}  // namespace engine
