/*
 * Runs tweens against the frame clock, at 60 frames a second, and checks the target's value after
 * an exact number of frames. Completions are counted by a shared callback, so a test can tell a
 * tween that finished from one that was killed.
 */
#include "engine/tween/tween.h"

#include "base/error.h"
#include "engine/device/time.h"
#include "engine/scene/game_object.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using test::Near;

class TweenTest : public test::EngineTest {
 protected:
  Transform& target_ = GameObject::Create().transform();
  int completions_ = 0;
  const base::Action count_ = [this] { ++completions_; };
};

TEST_F(TweenTest, FollowsItsEaseAndCompletesOnceOnTheEndValue) {
  // Of 16 units, a quarter of the time gives 16 * 0.25 = 4 when linear, 16 * 0.0625 = 1 for InQuad
  // and 16 - 9 = 7 for OutQuad, which Unset matches.
  const std::pair<Ease, float> at_a_quarter[] = {
      {Ease::Unset, 7},  {Ease::OutQuad, 7},   {Ease::Linear, 4},
      {Ease::InQuad, 1}, {Ease::InOutQuad, 2}, {Ease::OutElastic, 14.586f},
  };
  for (const auto& [ease, expected] : at_a_quarter) {
    SCOPED_TRACE(base::NameOf(ease));
    completions_ = 0;
    const Handle<Tween> tween = Tween::LocalMove(target_, {16, 0, 0}, 1).SetEase(ease);
    tween->OnComplete(count_);
    target_.set_local_position({});  // the start is read at the first step
    RunFrames(15);
    EXPECT_TRUE(Near(target_.local_position(), {expected, 0, 0}, 1e-3f));
    RunFrames(44);
    EXPECT_EQ(completions_, 0);
    RunFrames(1);
    EXPECT_EQ(target_.local_position(), Vector3(16, 0, 0));
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(tween);
  }
}

TEST_F(TweenTest, SnapsAndStandsStillWithTheClock) {
  Tween::LocalMove(target_, {10, 0, 0}, 1).SetEase(Ease::Linear).SetSnapping(true);
  RunFrames(16);
  // 16 of 60 frames give 2.67, which is rounded and not cut off.
  EXPECT_EQ(target_.local_position().x, 3);
  Time::set_time_scale(0);
  RunFrames(60);
  EXPECT_EQ(target_.local_position().x, 3);
}

TEST_F(TweenTest, KilledByTargetIdOrDeathItNeverCompletes) {
  Transform& other = GameObject::Create().transform();
  Transform& doomed = GameObject::Create().transform();
  Tween::Scale(target_, {2, 2, 2}, 0.1f).OnComplete(count_);
  Tween::LocalMove(other, {1, 0, 0}, 0.1f).SetId(7).OnComplete(count_);
  Tween::ScaleY(other, 3, 0.1f);
  const Handle<Tween> orphan = Tween::Scale(doomed, {}, 0.1f).OnComplete(count_);

  Tween::KillAllOf(target_);
  // Takes the move and leaves the ScaleY on the same target, which was given no id.
  Tween::KillById(7);
  DestroyImmediate(doomed.game_object());
  EXPECT_FALSE(Tween::IsTweening(target_));
  EXPECT_TRUE(Tween::IsTweening(other));
  RunSeconds(0.2f);

  EXPECT_EQ(completions_, 0);
  EXPECT_FALSE(orphan);
  EXPECT_EQ(target_.local_scale(), Vector3(1, 1, 1));
  EXPECT_EQ(other.local_position(), Vector3());
  EXPECT_EQ(other.local_scale(), Vector3(1, 3, 1));
}

TEST_F(TweenTest, ACompletionMayChainOrFailWithoutHarmingOthers) {
  Tween::Scale(target_, {}, 0).OnComplete([] { base::Throw("bad completion"); });
  Tween::LocalMove(target_, {1, 0, 0}, -1).OnComplete([this] {
    Tween::LocalMove(target_, {2, 0, 0}, 0).OnComplete(count_);
  });
  // Durations of 0 and below end at the next step. The tween chained from a completion waits for
  // the frame after, so x stops at 1 in between.
  RunFrames(1);
  ExpectLogged("bad completion");
  EXPECT_EQ(target_.local_position().x, 1);
  RunFrames(1);
  EXPECT_EQ(target_.local_position().x, 2);
  EXPECT_EQ(completions_, 1);
}

}  // namespace
}  // namespace engine
