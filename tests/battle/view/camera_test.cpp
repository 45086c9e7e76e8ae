/*
 * Checks which strategy moves the main camera, and how, by handing CameraManager strategies with a
 * known place and reading the camera after whole frames. The truck strategy is the standing one, a
 * face strategy overrides it until it is freed, and a branch strategy adds its own movement on
 * top. A new strategy is reached by travelling at the given speed, where 0 means a jump. The last
 * tests let an entity carry the camera on an anchor instead.
 */
#include "engine/render/camera.h"
#include "battle/view/anchors/point_anchors.h"
#include "battle/view/camera/camera_anchors.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/camera/camera_model.h"
#include "battle/view/camera/camera_strategies.h"
#include "battle/view/entity_render.h"
#include "support/battle/view_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;
using test::Vec;

// Render leaves no trace in `calls`, so the expected strings do not depend on how many frames a
// test runs.
struct SpyStrategy : ICameraTruckStrategy {
  explicit SpyStrategy(Vector3 place) : target{place, engine::kRight} {}

  void Start(FakeTruckCamera, float) override { calls += "start "; }
  void Render(FakeTruckCamera& camera, float, float) override { camera = target; }
  void OnProcess(FakeTruckCamera, FixedNum, FixedNum) override { calls += "process "; }
  void End() override { calls += "end "; }

  FakeCamera target;
  std::string calls;
};

class CameraTest : public test::ViewTest {
 protected:
  CameraTest() { RunLua("manager = TZ.CameraManager.Instance"); }

  static std::shared_ptr<SpyStrategy> At(Vector3 place) {
    return std::make_shared<SpyStrategy>(place);
  }

  CameraManager& manager = CameraManager::Instance();
};

TEST_F(CameraTest, TravelsToANewTargetAndThenSitsOnIt) {
  const auto truck = At({10, 0, 0});
  manager.ReplaceTruckStrategy("", truck, 5);
  // At 5 units a second, 60 frames cover half of the 10 units and half of the quarter turn. After
  // 122 frames the camera has arrived, and from then on it takes each new place at once, even one
  // 80 units away.
  RunFrames(60);
  EXPECT_TRUE(Near(camera.position(), {5, 0, 0}));
  EXPECT_NEAR(camera.euler_angles().y, 45, 0.1);
  RunFrames(62);
  truck->target.position = {90, 0, 0};
  RunFrames();
  EXPECT_EQ(camera.position().x, 90);

  manager.Pause();
  truck->target.position = {};
  RunFrames();
  LogicStep();
  EXPECT_EQ(camera.position().x, 90);
  EXPECT_EQ(truck->calls, "start ");
}

TEST_F(CameraTest, AFaceStrategyOverridesAndTheWayBackIsAtTheTrucksSpeed) {
  const auto truck = At({}), face = At({10, 0, 0});
  manager.ReplaceTruckStrategy("", truck, 6);
  manager.SetFaceStrategy("", face, 0);
  RunFrames();
  LogicStep();
  EXPECT_EQ(camera.position().x, 10);
  // While a face strategy is set, this getter answers with the truck's strategy, not with the one
  // that moves the camera.
  EXPECT_EQ(manager.GetFaceStrategy(), truck);

  EXPECT_TRUE(manager.FreeFaceStrategy(600));
  EXPECT_FALSE(manager.FreeFaceStrategy(600));
  // Ten frames at the truck's 6 units a second make 1 unit, so 10 becomes 9; the 600 passed above
  // has no say in it. The truck is started anew for the way back.
  RunFrames(10);
  EXPECT_NEAR(camera.position().x, 9, 1e-4);
  EXPECT_EQ(truck->calls, "start process start ");
  EXPECT_EQ(face->calls, "start process end ");
}

TEST_F(CameraTest, TheStackKeepsOneStrategyAndComesBackWithAJump) {
  const auto first = At({10, 0, 0}), second = At({-10, 0, 0});
  manager.PopTruckStrategy();
  manager.ReplaceTruckStrategy("", first, 1);
  // The second push stores nothing more and the second pop finds nothing: `first` is started just
  // once again. The strategy that is popped away gets no End.
  manager.PushTruckStrategy();
  manager.PushTruckStrategy();
  manager.ReplaceTruckStrategy("", second, 1);
  manager.PopTruckStrategy();
  manager.PopTruckStrategy();
  RunFrames();
  EXPECT_EQ(camera.position().x, 10);
  EXPECT_EQ(first->calls, "start end start ");
  EXPECT_EQ(second->calls, "start ");
}

TEST_F(CameraTest, AShakeRidesOnTheTrucksMovement) {
  const auto truck = At({1, 0, 0});
  manager.ReplaceTruckStrategy("", truck, 25);
  RunFrames(3);
  RunLua("manager:SetShakeBranchStrategy(0.19, 0.25)");
  // The shake moves 4/60, about 0.067, a frame. The fourth step lands at 0.267, just past 0.25,
  // and the next one comes back. After 0.19 s, in the twelfth frame, it holds still, and the
  // thirteenth is back at zero with the branch already freed.
  for (const int steps : {1, 2, 3, 4, 3, 2, 1, 0, -1, -2, -3, -3, 0}) {
    truck->target.position.x += 1;
    RunFrames();
    EXPECT_TRUE(Near(camera.position(), truck->target.position + Vector3(0, steps * 4 * kFrame, 0)))
        << steps;
  }
  EXPECT_FALSE(manager.FreeBranchStrategy());
}

TEST(ShakeCameraStrategyTest, ComesBackAfterALongFrameHasCarriedItOutOfRange) {
  ShakeCameraStrategy shake(9, 0.25f);
  FakeCamera camera;
  // At 4 units a second this one frame carries the shake to 1. The 25 short frames then have to
  // bring it back by 0.04 each.
  shake.Render(camera, 0, 0.25f);
  for (int i = 0; i < 25; ++i) shake.Render(camera, 0, 0.01f);
  EXPECT_NEAR(camera.position.y, 0, 1e-4);
}

TEST_F(CameraTest, ScriptsAimItAtACellOrASprite) {
  StartBattle(test::FlatSketch(20, 20));
  // Both forms of SetFollowTruckStrategy used here take eight arguments. They differ in the
  // seventh, a number with a cell and a boolean with a sprite id.
  RunLua("manager:SetFollowTruckStrategy(4, 6, 0, 0, 10, -6, 0, true)");
  RunFrames();
  EXPECT_TRUE(Near(camera.position(), {4.5, 10.5, 12.5}));
  EXPECT_TRUE(Near(camera.forward(), engine::Normalized(Vector3(0, -10, -6))));

  const auto role = test::PutSprite(5, 5);
  SetGlobal("id", role->uid());
  for (const bool forecast : {false, true}) {
    role->MoveToPosition({5, 5});
    SetGlobal("forecast", forecast);
    RunLua(R"(
      manager:SetFollowTruckStrategy(id, 0, 10, -6, 0, 0, false, forecast)
      manager:SetFollowTruckIsMoveState(true)
      manager:SetFollowTruckInput(1, 0))");
    role->MoveToPosition(Vec(5, 5.6));
    LogicStep();
    RunFrames();
    // The role is measured at 6 units a second and covers 0.1 in a frame. With the forecast, the
    // joystick's share is (3 - 1/60) / 2.5 = 1.193, more than the whole, so x gains 0.119 and z
    // loses 0.019. Without it, z gains the full 0.1.
    const float joystick = forecast ? (3 - kFrame) / 2.5f : 0;
    EXPECT_TRUE(Near(camera.position(), {5 + 0.1 * joystick, 11, -1 + 0.1 * (1 - joystick)}));
  }

  const Vector3 before = camera.position();
  RunLua(
      "manager:SetFaceStrategy('', TZ.FollowPlayerCameraStrategy(99, 1, 1, 1, 0, false, false), "
      "0)");
  RunFrames();
  EXPECT_EQ(camera.position(), before);
}

TEST_F(CameraTest, WithoutAMainCameraTheSlotsWorkAndNothingMoves) {
  StartBattle(test::FlatSketch(4, 4));
  camera.game_object().SetActive(false);
  const auto truck = At({3, 0, 0});
  manager.ReplaceTruckStrategy("", truck, 0);
  manager.SetShakeBranchStrategy(0, 1);
  manager.SetCameraPosition(1, 1, 0, 0, 5, -5, false, 2, 2);
  RunFrames();
  LogicStep();
  EXPECT_EQ(camera.position(), Vector3());

  camera.game_object().SetActive(true);
  RunFrames();
  EXPECT_EQ(camera.position().x, 3);
}

TEST_F(CameraTest, AnAnchorStrategyKeepsOneEntityFromStartToEnd) {
  const auto anchor = std::make_shared<SimpleAnchor>(1, 2, 3, -1, 0);
  manager.ReplaceTruckStrategy("", std::make_shared<AnchorCameraStrategy>(anchor), 0);
  manager.SetFaceStrategy("", At({}), 0);
  // Coming back from the face strategy starts the truck strategy a second time, yet a single
  // entity is counted below.
  manager.FreeFaceStrategy(0);
  RunFrames();
  EXPECT_EQ(camera.position(), Vector3(1, 2, 3));
  EXPECT_TRUE(Near(camera.forward(), {-1, 0, 0}));
  EXPECT_EQ(EntityRender::GetRenderCount(), 1);
  manager.FreeTrunkStrategy();
  RunFrames();
  EXPECT_EQ(EntityRender::GetRenderCount(), 0);
}

TEST_F(CameraTest, ACameraModelCarriesTheCameraOnItsAnchor) {
  StartBattle(test::FlatSketch(20, 20));
  const auto role = test::PutSprite(5, 5);
  const auto model = Entity::Make<CameraModel>("any name", 40.0f);
  EXPECT_EQ(engine::Camera::main()->field_of_view(), 40);

  const auto stepping = std::make_shared<CameraAnchor>(role->uid(), 0, 10, 0, 90, 0, 0, false);
  model->AttachFaceAnchor(stepping);
  // Zooming by 0.1 turns the height of 10 into 11, which on ground at 1 gives 12. The gliding
  // anchor, made with true as its last argument, keeps its height and moves one unit back along z
  // instead.
  stepping->ZoomPercentage(0.1f);
  RunFrames();
  EXPECT_TRUE(Near(camera.position(), {5, 12, 5}));
  EXPECT_TRUE(Near(camera.forward(), {0, -1, 0}));

  const auto gliding = std::make_shared<FrameCameraAnchor>(role->uid(), 0, 10, 0, 90, 0, 0, true);
  // A second face anchor is refused while one is in place, so the first has to go before the next
  // is attached.
  model->DetachFaceAnchor();
  model->AttachFaceAnchor(gliding);
  gliding->ZoomPercentage(0.1f);
  role->MoveToPosition(Vec(5.6, 5));
  LogicStep();
  RunFrames(3);
  EXPECT_TRUE(Near(camera.position(), {5.3, 11, 4}));

  engine::DestroyImmediate(camera.game_object());
  RunFrames();
}

TEST_F(CameraTest, ACameraModelLeavesTheCameraAloneWhereItIsAlready) {
  engine::Transform& rig = engine::GameObject::Create("rig").transform();
  rig.set_local_scale({3, 3, 3});
  rig.set_euler_angles({10, 33, 0});
  camera.SetParent(rig, false);
  camera.set_local_position({0.1f, 0.7f, -0.3f});
  camera.set_local_euler_angles({20, 0, 5});
  const auto model = Entity::Make<CameraModel>("", 60.0f);
  const Vector3 local = camera.local_position();
  const engine::Quaternion turn = camera.local_rotation();

  model->set_position(camera.position());
  model->set_rotation(camera.rotation());
  EXPECT_EQ(camera.local_position(), local) << "a round trip through the rig would shift it";
  EXPECT_EQ(camera.local_rotation(), turn);
  EXPECT_EQ(model->position(), camera.position());

  model->set_position({1, 2, 3});
  model->set_rotation(engine::Euler(0, 90, 0));
  EXPECT_TRUE(Near(camera.position(), {1, 2, 3}));
  EXPECT_TRUE(Near(camera.forward(), {1, 0, 0}));
}

}  // namespace
}  // namespace tz
