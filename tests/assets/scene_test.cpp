/*
 * Checks interface templates, scene loading and the layer roots against the bundle registry's
 * reference counts. The bag screen and scene 7 use the same picture, so closing one can be tested
 * against the needs of the other. Tests start a load, run a chosen number of frames or finish
 * loading, then look at the objects, the records in the registry and the completion count. The
 * order of closing, collecting and running frames is what several of them are about.
 */
#include <gmock/gmock.h>

#include "assets/loading/asset_loader.h"
#include "assets/registry/res_pool.h"
#include "assets/scene/layer_manager.h"
#include "assets/scene/scene_loader.h"
#include "assets/scene/ui_pool_manager.h"
#include "base/error.h"
#include "core/config/language_utils.h"
#include "core/log/glog.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/graphics/raw_image.h"
#include "support/assets/assets_test.h"
#include "ui/core/interface_root.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Handle;

class SceneServicesTest : public test::AssetsTest {
 protected:
  SceneServicesTest() {
    // One component fragment goes into both the screen and the scene, which makes both depend on
    // the same texture bundle.
    const std::string picture =
        R"("components": [{"type": "RawImage", "texture": "UI/Textures/bg.png"}])";
    content.Asset("UI/Textures/bg.png", test::Png(2, 2))
        .Asset("UI/Bag/Prefabs/Main.template.json", "{" + picture + "}")
        .Asset("Scenes/Source/7.scene.json", R"({"children": [{"name": "Sky", )" + picture + "}]}");
    StartLoader();
  }

  static constexpr char kBag[] = "ui/bag/prefabs/main.ab";

  // Returns without running a frame, so the caller decides how far the load gets before it
  // interferes.
  SceneLoader& LoadScene(int id) {
    auto& loader = GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    loader.OnSceneLoadComplete.Add([this] { ++completions; });
    loader.LoadScene(id);
    return loader;
  }

  Handle<GameObject> OpenBag() {
    RunLua("UIPoolManager.Instance:LoadUITemplate('Bag.Main', function(view) bag = view end)");
    FinishLoading();
    return Eval("bag").As<Handle<GameObject>>();
  }

  ResPool& bundles = ResPool::Instance();
  int completions = 0;
};

TEST_F(SceneServicesTest, ATemplateNameHoldsOneReferenceUntilItIsDropped) {
  // Two copies of the screen are distinct objects, yet the template's name accounts for one
  // reference, not two.
  EXPECT_NE(OpenBag(), OpenBag());
  EXPECT_EQ(bundles.GetPoolRes(kBag)->GetRefCount(), 1);
  RunLua(
      "UIPoolManager.Instance:DestroyUI('Bag.Main') UIPoolManager.Instance:DestroyUI('No.Such')");
  // No GC call comes before this check: dropping the name removes the template's bundle and its
  // texture bundle at once. The unknown name is ignored.
  EXPECT_FALSE(bundles.GetPoolRes(kBag) || bundles.GetPoolRes("ui/textures/bg.ab"));

  // Opened again, the screen has its pictures, and the new record has the reference.
  EXPECT_TRUE(OpenBag()->GetComponent<engine::RawImage>()->texture());
  EXPECT_EQ(bundles.GetPoolRes(kBag)->GetRefCount(), 1);
}

TEST_F(SceneServicesTest, ClosingAScreenSparesWhatAnotherLoadIsAboutToUse) {
  OpenBag();
  // The scene load is under way when the screen closes, and both need the picture. Neither the
  // close nor the collection may take it from the scene.
  LoadScene(7);
  UIPoolManager::Instance().DestroyUI("Bag.Main");
  AssetLoader::GC();
  RunFrames(6);
  EXPECT_TRUE(GameObject::Find("Sky")->GetComponent<engine::RawImage>()->texture());
}

TEST_F(SceneServicesTest, LanguageSpritesLoseTheirReferencesButWaitForTheSweep) {
  OpenBag();
  LanguageUtils::Instance().AddSpriteAtlas(kBag);
  UIPoolManager::Instance().DestoryCSprite();
  // The count falls from 1 to 0 but the record can still be looked up, so the bundle itself has
  // not been dropped yet.
  EXPECT_EQ(bundles.GetPoolRes(kBag)->GetRefCount(), 0);
  EXPECT_TRUE(LanguageUtils::Instance().LanguageSpriteList().empty());
}

TEST_F(SceneServicesTest, LoadsAndUnloadsAScene) {
  SceneLoader& loader = LoadScene(7);
  RunFrames(6);
  EXPECT_EQ(completions, 1);
  ExpectLogged("OnSceneLoaded: 7    Additive");
  EXPECT_TRUE(GameObject::Find("Sky")->GetComponent<engine::RawImage>()->texture());
  // The record stays in the registry after the load, while the asset bundle it held is gone.
  EXPECT_FALSE(bundles.GetAssetVo("scenes/source/7.ab")->bundle_vo()->asset_bundle());

  loader.UnLoadScene();
  EXPECT_FALSE(GameObject::Find("Sky"));
  engine::DestroyImmediate(loader.game_object());
  // A handler left behind here would refer to the destroyed loader.
  EXPECT_TRUE(engine::SceneManager::scene_loaded().empty());
}

TEST_F(SceneServicesTest, ASceneThatIsMissingOrNoLongerWantedNeverCompletes) {
  // Unloading after 0, 1 and 2 frames cancels the load at different points. In the middle round
  // the loader object is destroyed as well. The collection at the start keeps a round from reusing
  // bundles of the one before.
  for (int frames = 0; frames < 3; ++frames) {  // at each stage of the load
    AssetLoader::GC();
    SceneLoader& loader = LoadScene(7);
    RunFrames(frames);
    loader.UnLoadScene();
    if (frames == 1) engine::Destroy(loader.game_object());
    RunFrames(6);
    EXPECT_FALSE(GameObject::Find("Sky")) << frames;
  }

  LoadScene(8);
  RunFrames(6);
  ExpectLogged("cannot load the", 2);
  EXPECT_THAT(GLog::GetLogInfo(), testing::HasSubstr("the scene 8 could not be loaded"));
  // Covers the three cancelled loads and the missing scene 8 together, as they add to the same
  // counter.
  EXPECT_EQ(completions, 0);
}

TEST_F(SceneServicesTest, TheInterfaceModelRootCopiesTheInterfaceRoot) {
  LayerManager& layers = LayerManager::Instance();
  EXPECT_THROW(layers.UIModelRoot(), base::Error);
  // Layer, size and scale are given distinct values, so that the checks below can tell copied
  // values from defaults.
  InterfaceRoot::set_object(test::Spawn(R"({"layer": 5, "components": [
      {"type": "RectTransform", "sizeDelta": [1334, 750], "localScale": [0.5, 0.5, 0.5]}]})"));

  GameObject& root = layers.UIModelRoot();
  RunFrames();
  EXPECT_EQ(&layers.UIModelRoot(), &root);
  EXPECT_EQ(root.layer(), 5);
  EXPECT_EQ(root.GetComponent<engine::Canvas>()->sorting_order(), 2);
  EXPECT_TRUE(root.GetComponent<engine::GraphicRaycaster>());
  EXPECT_EQ(root.GetComponent<engine::RectTransform>()->rect().size(), engine::Vector2(1334, 750));
  // The copied scale of 0.5 turns the local x of 2 into 1, so a result of -19 places the root
  // itself at x = -20.
  EXPECT_TRUE(test::Near(root.transform().TransformPoint({2, 0, 0}), {-19, 0, 0}));
}

}  // namespace
}  // namespace tz
