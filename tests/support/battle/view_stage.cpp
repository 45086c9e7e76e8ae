/*
 * Sets up a battle and its view inside a test application. DriveView adds a component that steps
 * the view from the engine's frame callbacks, AddMainCamera supplies the tagged camera, and
 * StartBattle packs a map and starts the battle on it. PutSprite uses the map that the battle
 * holds, so it comes after StartBattle. InstancesInUse inspects the pooled models at any moment
 * once the layer manager has its pool root.
 */
#include "support/battle/view_stage.h"

#include <algorithm>

#include "assets/pools/game_item_object.h"
#include "assets/scene/layer_manager.h"
#include "battle/models/lighting/reflor_render.h"
#include "battle/view/camera/camera_manager.h"
#include "battle/view/entity_render.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/battle_setup.h"
#include "core/frame/tz_timer.h"
#include "core/frame/utils_pipline.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"
#include "engine/render/camera.h"
#include "support/assets/started_loader.h"
#include "support/battle/map_template.h"

namespace test {
namespace {

using engine::GameObject;
using engine::Time;

// Passes the engine's clock on to the view. The three per-frame managers and the timers get the
// same time and smoothed step within a frame, while the lighting pass runs on the fixed clock.
class ViewDriver : public engine::Component {
  ENGINE_OBJECT(ViewDriver, engine::Component)

 protected:
  void Update() override {
    const float time = Time::time(), tick = Time::smooth_delta_time();
    tz::CameraManager::Instance().Render(time, tick);
    tz::EntityRender::Render(time, tick);
    tz::UtilsPipline::Instance().Update(time, tick);
    tz::TzTimer::Instance().Update(time, tick);
  }
  void LateUpdate() override { tz::EntityRender::LateRender(); }
  void FixedUpdate() override {
    tz::ReflorRender::Process(Time::fixed_time(), Time::fixed_delta_time());
  }
};
ENGINE_TYPE(ViewDriver, "Test.ViewDriver") {}

}  // namespace

void DriveView() { GameObject::Create("ViewDriver").AddComponent<ViewDriver>(); }

engine::Transform& AddMainCamera() {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.AddComponent<engine::Camera>();
  return camera.transform();
}

void StartBattle(TestApp& app, Content& content, const Sketch& sketch, int logic_interval_ms,
                 float cell_size, engine::Vector3 offset) {
  // The map is packed as number 1, the number that InitMapData asks for below, so the two must
  // stay equal. The loader has to start first, because the map comes from the packed content.
  StartLoader(app, content.Asset(MapFile(1), MapTemplate(sketch, cell_size, offset)));
  tz::BattleSceneAdapt::StartGame(logic_interval_ms, /*standalone=*/true);
  tz::BattleSceneAdapt::InitMapData(1, /*zone_radius=*/5);
}

std::shared_ptr<tz::TzSpriteObj> PutSprite(double x, double y, int type) {
  using tz::FixedNum;
  // The world counts in fixed-point numbers, so the coordinates are converted here. The radius is
  // a quarter of a unit.
  return tz::SpawnSprite(*tz::BattleSceneAdapt::map_obj(),
                         {.type = type,
                          .position = {FixedNum::FromFloat(x), FixedNum::FromFloat(y)},
                          .header = {0, 1},
                          .radius = FixedNum::FromFloat(0.25),
                          .weight = 1});
}

int InstancesInUse() {
  const engine::Transform& parking = tz::LayerManager::Instance().PoolRoot().transform();
  const auto in_use = [&](const engine::Handle<engine::Object>& object) {
    const GameObject& instance = object.As<tz::GameItemObject>()->game_object();
    // Only an inactive instance directly under the pool root counts as parked. One that was
    // switched off but still hangs elsewhere is in use, and so is an active one under the root.
    return instance.active_self() || instance.transform().parent() != &parking;
  };
  return std::ranges::count_if(engine::AllObjects(tz::GameItemObject::StaticType()), in_use);
}

}  // namespace test
