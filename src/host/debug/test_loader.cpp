/*
 * Requests fixed assets and handles each result in a callback, mostly through Show, which hands
 * the asset's instance to AddChild and names the object it gets back. Scenes take two stages
 * instead: LoadScenes requests the asset, and its callback starts StartLoad, which loads the scene
 * itself.
 */
#include "host/debug/test_loader.h"

#include "assets/loading/asset_loader.h"
#include "assets/registry/asset_vo.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text/text.h"
#include "ui/core/interface_root.h"
#include "ui/core/ui_utils.h"

namespace tz {
namespace {

using Asset = std::shared_ptr<AssetVo>;

engine::GameObject& Show(const Asset& asset, std::string name) {
  const auto instance = asset->GetInstance().As<engine::GameObject>();
  engine::GameObject& copy = *UIUtils::AddChild(InterfaceRoot::object(), instance, true);
  copy.set_name(std::move(name));
  return copy;
}

// Gives Show the shape of a loader callback, which takes the asset alone.
void ShowAsHi(const Asset& asset) { Show(asset, "hi"); }

}  // namespace

ENGINE_TYPE(TestLoader, "TestLoader") {
  // The strings are the names under which messages arrive, so renaming a method must leave them as
  // they are or change the senders too.
  type.Message<&TestLoader::LoadUITemplates>("LoadUITemplates");
  type.Message<&TestLoader::LoadActor>("LoadActor");
  type.Message<&TestLoader::LoadCommon>("LoadCommon");
  type.Message<&TestLoader::LoadList>("LoadList");
  type.Message<&TestLoader::LoadScenes>("LoadScenes");
}

void TestLoader::LoadUITemplates() {
  AssetLoader::LoadUITemplate("testPre.RawImage", [](const Asset& asset) {
    // The path starts at the new copy, and the template must have a Text component there.
    UIUtils::Find(Show(asset, "hi"), "Button/Text")
        ->GetComponent<engine::Text>()
        ->set_text("callback1");
  });
}

void TestLoader::LoadActor() { AssetLoader::LoadActor("100", &ShowAsHi); }

void TestLoader::LoadCommon() {
  AssetLoader::LoadResource("MapData_100", "Scenes/Config/MapData/MapData_100", ResType::CONFIG,
                            &ShowAsHi);
}

void TestLoader::LoadList() {
  const std::vector<std::string> cells = {"Scenes/Prefabs/Cells/Cell_thicket01",
                                          "Scenes/Prefabs/Cells/Cell_thicket02",
                                          "Scenes/Prefabs/Cells/Cell_thicket03"};
  AssetLoader::LoadResource(cells, ResType::CELLS,
                            [](const std::optional<AssetLoader::AssetList>& assets) {
                              engine::Console::Log(std::to_string(assets->size()));
                              for (size_t i = 0; i < assets->size(); ++i)
                                Show((*assets)[i], std::to_string(i));
                            });
}

void TestLoader::LoadScenes() {
  // Captures a handle, not a bare pointer, because the component may be gone when the asset
  // arrives; then no routine is started.
  AssetLoader::LoadScenes("100", [self = engine::Handle(this)](const Asset&) {
    if (self) self->StartRoutine(self->StartLoad(100));
  });
}

engine::Routine TestLoader::StartLoad(int scene_name) {
  // Held in a member, so the load object outlives this routine, which ends after one frame without
  // waiting for the scene.
  scene_load_ =
      engine::SceneManager::LoadAsync(std::to_string(scene_name), engine::LoadSceneMode::Additive);
  co_await engine::NextFrame();
}

}  // namespace tz
