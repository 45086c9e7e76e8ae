#pragma once

#include <gmock/gmock.h>

#include "battle/models/game_item_model.h"
#include "battle/models/sequences/active_manager.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "support/assets/assets_test.h"
#include "support/battle/view_stage.h"
#include "support/fixed/printers.h"

namespace test {

// The battle view, stepped by RunFrames at 60 frames a second, with `camera` as the main camera.
// Write `content`, then call StartBattle, or StartLoader where no map is needed. Scripts have `TZ`
// for Vek.TZ.
class ViewTest : public AssetsTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ViewTest() {
    tz::ConnectWorldToEngine();  // as the host does
    DriveView();
    RunLua("TZ = Vek.TZ");
  }

  // With logic frames of 100 ms, which is six rendered frames.
  void StartBattle(const Sketch& sketch, float cell_size = 1, engine::Vector3 offset = {}) {
    test::StartBattle(*this, content, sketch, 100, cell_size, offset);
  }
  void LogicStep() { tz::BattleSceneAdapt::UpdateAll(++logic_frame_); }

  // The sequence table, as a Lua expression.
  void SetSequences(std::string_view table) { tz::ActiveManager::Instance().Init(Eval(table)); }

  engine::Transform& camera = AddMainCamera();

 private:
  int logic_frame_ = 0;
};

// The least that a concrete model is: it asks for an actor and leaves it where it arrives.
class PlainModel : public tz::GameItemModel {
 public:
  using GameItemModel::GameItemModel;

  static std::shared_ptr<GameItemModel> Create(const std::string& name,
                                               tz::AnchorPtr anchor = nullptr,
                                               base::Action on_loaded = nullptr,
                                               bool optimize = false) {
    auto model = Make<PlainModel>(std::move(anchor), optimize);
    model->Load(name, tz::ResType::ACTOR, std::move(on_loaded));
    return model;
  }
};

}  // namespace test
