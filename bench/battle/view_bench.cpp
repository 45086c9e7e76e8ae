/*
 * Times frames of a lit battle view in which a role walks in a circle and the camera follows it.
 * Stage sets up the battle; its RunFrame moves the role and steps the battle logic on every sixth
 * frame, and runs an engine frame each time. MovingCamera and SteadyFrame go through RunFrame
 * after a warm-up, while RenderList calls the render list's steps directly, which leaves the rest
 * of a frame out of its time.
 */
#include <cmath>

#include "battle/models/game_item_model.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/models/lighting/tz_light.h"
#include "battle/view/anchors/role_center_anchor.h"
#include "battle/view/anchors/sprite_anchors.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/entity_render.h"
#include "battle/view/render_area_adapt.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/objects/tz_map_obj.h"
#include "engine/device/console.h"
#include "support/battle/view_stage.h"
#include "support/ratio.h"

namespace tz {
namespace {

constexpr int kFramesPerLogicStep = 6;

class Actor : public GameItemModel {
 public:
  using GameItemModel::GameItemModel;

  static void Create(AnchorPtr anchor) {
    Make<Actor>(std::move(anchor))->Load("actor", ResType::ACTOR, nullptr, /*is_sync=*/true);
  }
};

// A lit battle with a light-carrying role, which the camera follows.
class Stage {
 public:
  explicit Stage(int map_edge) {
    engine::Console::Redirect([](engine::Console::Level, std::string_view) {});
    content_.Asset("Actor/Prefabs/Pre_actor.template.json", "{}");
    test::StartBattle(app_, content_, test::FlatSketch(map_edge, map_edge));
    test::DriveView();
    test::AddMainCamera();
    ReflorRender::EnbleLight(true);
    // The first callback does nothing; the second counts its calls, whatever it is told, and
    // MovingCamera reports that count.
    RenderAreaAdapt::SetSpriteRenderCallback([](int, int, int) {},
                                             [this](int, int, int, int) { ++cell_reports_; });

    role_ = test::PutSprite(15.75, 15.75);
    Actor::Create(std::make_shared<RoleCenterAnchor>(role_->uid()));
    Entity::Make<TzLight>(1, 1, 1, 4, 1)
        ->AttachFaceAnchor(std::make_shared<FrameCenterAnchor>(role_->uid()));
    CameraManager::Instance().SetCameraPosition(15, 15, 0, 0, 10, -6, false, 8, 6);
    CameraManager::Instance().SetFollowTruckStrategy(role_->uid(), 0.0f, 10.0f, -6.0f, 0.0f, 0.0f,
                                                     false, true);
  }
  ~Stage() { engine::Console::Redirect(nullptr); }

  // The role walks round a circle of that radius.
  void RunFrame(double radius) {
    if (++frame_ % kFramesPerLogicStep == 0) {
      // A full turn takes 2π × 60, about 377 frames or 63 logic steps.
      const double angle = frame_ / 60.0;
      role_->MoveToPosition({FixedNum::FromFloat(15.75 + radius * std::cos(angle)),
                             FixedNum::FromFloat(15.75 + radius * std::sin(angle))});
      BattleSceneAdapt::UpdateAll(frame_ / kFramesPerLogicStep);
    }
    app_.RunFrames();
  }

  void WarmUp(double radius) {
    // This is slightly over two turns, so the timed frames go over ground that the role has
    // already covered.
    for (int i = 0; i < 800; ++i) RunFrame(radius);
    cell_reports_ = 0;
  }

  double cell_reports() const { return cell_reports_; }

 private:
  test::TestApp app_;
  test::Content content_;
  std::shared_ptr<TzSpriteObj> role_;
  int frame_ = 0;
  int cell_reports_ = 0;
};

void MovingCamera(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  // Radius 5 keeps the role between 10.75 and 20.75 on both axes, which lies inside the smaller
  // map as well as the larger.
  stage.WarmUp(5);
  for (auto _ : state) stage.RunFrame(5);
  state.counters["cells"] = {stage.cell_reports(), benchmark::Counter::kAvgIterations};
}
BENCHMARK(MovingCamera)->Arg(30)->Arg(100);

// One logic step and its frames, over models that each glide after a sprite of their own.
void RenderList(benchmark::State& state) {
  Stage stage(30);
  SpriteList sprites;
  for (int i = 0; i < state.range(0); ++i) {
    // Fills a grid of 28 by 28 and then starts over, so sprite 784 shares the place of sprite 0.
    // The largest x, 28.25, is still on the map of 30 after a stride of 0.4.
    sprites.push_back(test::PutSprite(1.25 + i % 28, 1.25 + i / 28 % 28));
    Actor::Create(std::make_shared<FrameCenterAnchor>(sprites.back()->uid()));
  }
  FixedNum stride = FixedNum::FromFloat(0.4);
  for (auto _ : state) {
    for (const auto& sprite : sprites) {
      sprite->MoveToPosition(sprite->position() + FixedVec2(stride, 0));
    }
    // Each step undoes the one before, so the sprites do not drift, however many iterations run.
    stride = -stride;
    EntityRender::Process(0, BattleSceneAdapt::logic_interval());
    for (int frame = 0; frame < kFramesPerLogicStep; ++frame) {
      EntityRender::Render(0, 1.0f / 60);
      EntityRender::LateRender();
    }
  }
  // Items are the entries on the render list at the end, not the sprites made, so the rate is per
  // listed entity.
  state.SetItemsProcessed(state.iterations() * EntityRender::GetRenderCount());
}
BENCHMARK(RenderList)->Arg(50)->Arg(500)->Arg(5000);

// Everything moves, but nothing enters or leaves view.
void SteadyFrame(benchmark::State& state) {
  Stage stage(30);
  for (int i = 0; i < 50; ++i) {
    Actor::Create(std::make_shared<FrameCenterAnchor>(test::PutSprite(5 + i % 20, 12)->uid()));
  }
  // With radius 0.2 both coordinates stay between 15.55 and 15.95, so the role moves at each logic
  // step without crossing a whole number.
  stage.WarmUp(0.2);
  bench::RunCountingAllocations(state, [&] { stage.RunFrame(0.2); });
}
BENCHMARK(SteadyFrame);

const bench::Ratio kMapSize("frame with a moving camera on 100 x 100 / on 30 x 30",
                            "MovingCamera/100", "MovingCamera/30", 1.2);
const bench::Ratio kEntities("cost per entity at 5,000 / at 50", "RenderList/5000", "RenderList/50",
                             1.5);
const bench::Limit kSteady("allocations in a steady frame of the battle view", "SteadyFrame",
                           "allocations", 0);

}  // namespace
}  // namespace tz
