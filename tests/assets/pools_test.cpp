/*
 * Checks how model instances are lent, parked, seeded and destroyed, through both the C++ and the
 * Lua interface. The fixture registers a small template and a text asset that holds no template,
 * then starts the loader. A request answers through a callback, so a test drives the loader to its
 * end before it reads the answer. The pool, the layer roots and the bundle registry are
 * process-wide instances, and several tests damage one of them to see how the others cope.
 */
#include <gmock/gmock.h>

#include "assets/loading/asset_loader.h"
#include "assets/pools/game_model_pool.h"
#include "assets/registry/res_pool.h"
#include "assets/scene/layer_manager.h"
#include "core/log/glog.h"
#include "support/assets/assets_test.h"
#include "ui/core/game_ui_util.h"

namespace tz {
namespace {

using Item = engine::Handle<GameItemObject>;

class ModelPoolTest : public test::AssetsTest {
 protected:
  ModelPoolTest() {
    content
        .Asset("Effect/Prefabs/Pre_bullet.template.json", R"({"active": false, "children": [{}]})")
        .Asset("Effect/Prefabs/Pre_text.txt", "no template");
    StartLoader();
  }

  // Turns the callback into a return value. A refused request yields an empty handle, while a
  // callback that did not run leaves the optional empty, so value() throws and the test fails.
  Item Get(const std::string& name = "bullet", int limit = 0) {
    std::optional<Item> answer;
    pool.GetModel(
        name, ResType::EFFECT, [&](const Item& item) { answer = item; }, 100, false, limit);
    FinishLoading();
    return answer.value();
  }

  // Frames run before the count so that work left pending by the call under test has taken effect.
  size_t InstanceCount() {
    RunFrames();
    return AllObjects(GameItemObject::StaticType()).size();
  }

  GameModelPool& pool = GameModelPool::Instance();
};

TEST_F(ModelPoolTest, ParksWhatIsGivenBackAndReusesTheOldestOnce) {
  const Item first = Get(), second = Get();
  engine::GameObject& object = first->game_object();
  EXPECT_TRUE(object.active_in_hierarchy());
  // Parent, scale and layer are changed on purpose, so that the checks after the release can see
  // them reset.
  object.transform().SetParent(LayerManager::Instance().ModelRoot().transform());
  object.transform().set_local_scale({2, 2, 2});
  GameUIUtil::SetLayer(object, 9);

  first->Release();
  first->Destroy();  // a second give-back
  second->Release();
  EXPECT_FALSE(object.active_self());
  EXPECT_EQ(object.transform().parent()->name(), "PoolRoot");
  EXPECT_TRUE(test::Near(object.transform().position(), {-10000, -10000, -10000}));
  EXPECT_TRUE(test::Near(object.transform().local_scale(), {1, 1, 1}));
  // Read from the child, because the layer was set through the hierarchy and has to be undone
  // there too.
  EXPECT_EQ(object.transform().GetChild(0).game_object().layer(), 0);

  // The double give-back must leave one free entry for first. The three requests therefore return
  // first, then second, then a new instance; a duplicate entry would bring first back a third
  // time.
  EXPECT_EQ(Get(), first);
  EXPECT_TRUE(object.active_in_hierarchy());
  EXPECT_EQ(Get(), second);
  EXPECT_NE(Get(), first);
}

// Asked by name and kind or by bundle, a model has one pool; after DestroyAll, a new one.
TEST_F(ModelPoolTest, EitherNameFindsThePoolThatIsThere) {
  const Item item = Get();
  item->Release();
  std::optional<Item> by_bundle;
  pool.GetModel("Effect.Prefabs.Pre_bullet", [&](const Item& got) { by_bundle = got; });
  FinishLoading();
  EXPECT_EQ(by_bundle.value(), item);

  pool.DestroyAll();
  const Item fresh = Get();
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, item);
  // The fresh item is still in use, so this shows that HideAll also reaches instances that were
  // not given back.
  pool.HideAll();
  EXPECT_FALSE(fresh->game_object().active_self());
}

TEST_F(ModelPoolTest, DestroyedInstancesAreNeitherHandedOutNorCounted) {
  const Item first = Get("bullet", 2), second = Get("bullet", 2);
  // Two instances in use meet the limit of 2, so the third request gets an empty handle.
  // Destroying one frees its place without a release.
  EXPECT_FALSE(Get("bullet", 2));
  engine::DestroyImmediate(first->game_object());
  EXPECT_TRUE(Get("bullet", 2));

  second->Release();
  // The released second is parked under this root and is destroyed with it, so the pool must skip
  // it at the next request.
  engine::DestroyImmediate(LayerManager::Instance().PoolRoot());
  AssetLoader::GC();  // a pool keeps no bundle
  EXPECT_FALSE(ResPool::Instance().GetPoolRes("effect/prefabs/pre_bullet.ab"));
  EXPECT_TRUE(Get("bullet", 2));
}

TEST_F(ModelPoolTest, AnswersNothingForWhatIsNoModel) {
  EXPECT_FALSE(Get("text"));
  EXPECT_FALSE(Get("none"));
  ExpectLogged("cannot load the bundle");
  ExpectLogged("_mainAsset is Null");
  // The Lua function error serves as the callback, so the call would raise if the refused request
  // answered it.
  EXPECT_EQ(Eval("GameModelPool.Instance:GetModel(nil, ResType.ACTOR, error)"), false);
  EXPECT_THAT(GLog::GetLogInfo(), testing::HasSubstr("Path is null modelName: modelType:ACTOR"));
}

TEST_F(ModelPoolTest, AResetLeavesTheSeedCountAndTheNextOneNothing) {
  // Reset() without a seed completes at once, as the assert shows. The loop then takes two
  // instances, and item keeps the later one.
  RunLua(R"(
    pool, resets = GameModelPool.Instance, 0
    function Reset(seed)
      if seed then pool:SeedModel("bullet", ResType.EFFECT, seed) end
      pool:ResetAll(function() resets = resets + 1 end)
    end
    Reset()
    assert(resets == 1)
    for i = 1, 2 do pool:GetModel("bullet", ResType.EFFECT, function(got) item = got end, 100, true) end)");
  // With the bundle collected, seeding 3 has to wait for a load: the used item is hidden at once,
  // but resets stays 1 until loading finishes.
  AssetLoader::GC();
  RunLua("Reset(3) assert(resets == 1 and not item.gameObject.activeSelf)");
  FinishLoading();
  EXPECT_EQ(Eval("resets"), 2);
  EXPECT_EQ(InstanceCount(), 3u);

  // The reset has already taken the item back, so this late release must not add to the single
  // seeded instance.
  RunLua("Reset(1) item:Release()");
  EXPECT_EQ(InstanceCount(), 1u);
  RunLua("Reset()");
  EXPECT_EQ(InstanceCount(), 0u);
  EXPECT_EQ(Eval("resets"), 4);
  ExpectLuaError("Reset(1 << 30)", "cannot seed");
}

TEST_F(ModelPoolTest, SeedsABatchAndSurvivesLosingItsPools) {
  const std::string url = "Effect.Prefabs.Pre_bullet";
  int done = 0;
  // The empty name neither blocks the batch nor completes it early: done is 0 before loading and 1
  // after it.
  pool.SeedBatchModel({url, ""}, [&](bool) { ++done; });
  EXPECT_EQ(done, 0);
  FinishLoading();
  // The model is seeded by now, so this batch reports before the call returns and done reaches 2.
  pool.SeedBatchModel({url}, [&](bool) { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(pool.HaveSeed(url));

  const Item item = Get();
  pool.HideAll();
  EXPECT_EQ(Get(), item);

  // Without the bundle the request has to wait, and its pool is destroyed meanwhile. It must still
  // be answered, with an empty handle, which takes done from 2 to 3.
  AssetLoader::GC();
  pool.GetModel(url, [&](const Item& late) { done += !late; });
  pool.DestroyAll();
  item->Release();
  FinishLoading();
  EXPECT_EQ(done, 3);
  EXPECT_EQ(InstanceCount(), 0u);
}

}  // namespace
}  // namespace tz
