/*
 * Runs the asset loader on real bundles in a test directory and checks callbacks, log lines, and
 * the pool's records with their reference counts. All but one of the tests add their content, call
 * StartLoader and then run frames until the answers are in; the exception calls Init itself. The
 * fixture supplies a chain of three bundles, each needing the next, and four plain text files, so
 * dependencies and simple assets are both at hand.
 */
#include "assets/loading/asset_loader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "assets/loading/loader_config_manager.h"
#include "assets/loading/loader_data.h"
#include "assets/loading/loader_manager.h"
#include "assets/registry/res_pool.h"
#include "base/error.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "engine/object/type_builder.h"
#include "engine/render/texture.h"
#include "support/assets/assets_test.h"

namespace tz {
namespace {

using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;
using testing::IsEmpty;
using Asset = std::shared_ptr<AssetVo>;
using Names = std::vector<std::string>;

class Needs : public engine::Component {
  ENGINE_OBJECT(Needs, engine::Component)

 public:
  std::vector<Handle<engine::Object>> assets;
};
ENGINE_TYPE(Needs, "Test.Needs") { type.Field<&Needs::assets>("assets"); }

// Doubled braces are fmt's way to write single ones. The listed files become object references in
// a Needs component, which is what makes one bundle depend on another.
std::string TemplateNeeding(const Names& files) {
  std::string list;
  for (const std::string& file : files)
    list += fmt::format("{}\"{}\"", list.empty() ? "" : ",", file);
  return fmt::format(R"({{"components": [{{"type": "Needs", "assets": [{}]}}]}})", list);
}

// The actor 1 needs y, which needs z.
class AssetLoaderTest : public test::AssetsTest {
 protected:
  AssetLoaderTest() {
    content.Asset("z.png", test::Png(2, 2))
        .Asset("y.template.json", TemplateNeeding({"z.png"}))
        .Asset("Actor/Prefabs/Pre_1.template.json", TemplateNeeding({"y.template.json"}));
    // Each file's text is its own name, so a.txt reads "a.txt" until a test puts an update over
    // it.
    for (const char* const file : {"a.txt", "b.txt", "c.txt", "d.txt"}) content.Asset(file, file);
  }

  static constexpr char kActor[] = "actor/prefabs/pre_1.ab";

  // The callback writes to a local, so the load has to finish before the return. The result stays
  // null if no asset is handed over.
  Asset Load(const std::string& name, ResType kind = ResType::DEFAULT) {
    Asset loaded;
    AssetLoader::LoadRes(name, kind, [&](const Asset& asset) { loaded = asset; });
    FinishLoading();
    return loaded;
  }

  AssetCallback Note(const std::string& text) {
    return [this, text](const Asset&) { completed.push_back(text); };
  }

  // Without ending the record's first load.
  static AssetBundleVo& Record(const std::string& name) {
    // `at` throws for a name that is not registered, where operator[] would add an empty record.
    return *ResPool::Instance().GetResPool().at(name);
  }

  // Sorted, so that tests can compare whole lists. The manifest's bundle is left out, as it is
  // registered without a test asking for it.
  static Names Registered() {
    Names names;
    for (const auto& [name, record] : ResPool::Instance().GetResPool()) {
      if (name != "resoutput.ab") names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
  }

  Names completed;
};

TEST_F(AssetLoaderTest, EachKindFindsItsBundleAndMainAsset) {
  // Each case has the kind, the name asked for, the file that should be found and the name of its
  // main asset. "Bag.Main" as UI leads to ui/bag/prefabs/main.ab, in lower case, while the asset
  // "Main" keeps its capital.
  const std::tuple<ResType, const char*, std::string, const char*> cases[] = {
      {ResType::UI, "Bag.Main", "UI/Bag/Prefabs/Main", "Main"},
      {ResType::UITextures, "bg", "UI/Textures/bg", "bg"},
      {ResType::UITextures, "Item.7", "UI/Textures/Icon/Item/7", "7"},
      {ResType::MAP, "7", "Scenes/Config/MapData/MapData_7", "MapData_7"},
      {ResType::CELLS, "Rock", "Scenes/Prefabs/Cells/Rock", "Rock"},
      {ResType::ADH, "Moss", "Scenes/Prefabs/Adhere/Moss", "Moss"},
      {ResType::EFFECT, "9", "Effect/Prefabs/Pre_9", "Pre_9"},
      {ResType::ACTOR, "9", "Actor/Prefabs/Pre_9", "Pre_9"},
      {ResType::AUDIO, "Sound/click", "Audio/Sound/click", "click"},
      {ResType::AUDIO, "bgm", "Audio/bgm", "bgm"},
      {ResType::DEFAULT, "Config.Items", "Config/Items", "Items"},
      {ResType::DEFAULT, "Config/Shop", "Config/Shop", "Shop"},
  };
  for (const auto& [kind, name, file, object] : cases) content.Asset(file + ".txt", file);
  StartLoader();
  for (const auto& [kind, name, file, object] : cases) {
    const Asset asset = Load(name, kind);
    EXPECT_EQ(asset->ab_name, base::ToLower(file) + ".ab");
    EXPECT_EQ(asset->GetAsset()->name(), object);
    EXPECT_EQ(asset->bundle_vo()->res_type(), kind);
  }
  EXPECT_FALSE(Load("a", ResType::BATCH));
  // A name that already ends in the suffix keeps its dots. The comparison minds case: "A.AB" does
  // not count as having the suffix, so its dot becomes a slash and ".ab" is added.
  EXPECT_EQ(LoaderVo::GetRealABName("A.b.ab", ".ab"), "a.b.ab");
  EXPECT_EQ(LoaderVo::GetRealABName("A.AB", ".ab"), "a/ab.ab");
}

// The first request is under way when the others arrive. Then 50 goes before 100, and the repeated
// request with the default priority ends last. A callback that throws is logged and does not hold
// up the rest.
TEST_F(AssetLoaderTest, ServesAKindByPriorityOneAtATime) {
  StartLoader();
  AssetLoader::LoadCom("a", Note("a"));
  AssetLoader::LoadCom("b", Note("b"), 100, true);  // synchronous, but behind a busy queue
  AssetLoader::LoadCom("c", Note("c"), 50);
  AssetLoader::LoadCom("d", [](const Asset&) { base::Throw("boom"); });
  AssetLoader::LoadCom("a", Note("a again"));
  // Answered within the call, as this bundle is already registered. The actor below is too,
  // because the queue of its kind is idle and the request is synchronous.
  AssetLoader::LoadCom("resoutput", Note("registered"));
  AssetLoader::LoadActor("1", Note("other kind"), 100, true);
  EXPECT_THAT(completed, ElementsAre("registered", "other kind"));

  FinishLoading();
  EXPECT_THAT(completed, ElementsAre("registered", "other kind", "a", "c", "b", "a again"));
  ExpectLogged("LoadCallBack Exception:boom");
}

TEST_F(AssetLoaderTest, ALongRunOfWaitingRequestsDoesNotDeepenTheStack) {
  StartLoader();
  int count = 0;
  const AssetCallback count_one = [&](const Asset&) { ++count; };
  // If each completion started the next request from within itself, 50000 of them would nest that
  // many calls deep.
  for (int i = 0; i < 50000; ++i) AssetLoader::LoadCom("a", count_one);
  RunFrames();
  EXPECT_EQ(count, 50000);
}

TEST_F(AssetLoaderTest, ReadsDependenciesFirstAndCountsReferencesOnAll) {
  StartLoader();
  const Asset actor = Load("1", ResType::ACTOR);
  // GetInstance takes the first reference on the actor, y and z. The two lookups follow the chain,
  // so the dependencies must already be linked in.
  const auto y = actor->GetInstance().As<GameObject>()->GetComponent<Needs>()->assets[0];
  EXPECT_EQ(y.As<GameObject>()->GetComponent<Needs>()->assets[0]->name(), "z");

  // An actor's first load closes its own file and those of its direct dependencies.
  EXPECT_FALSE(Record(kActor).asset_bundle() || Record("y.ab").asset_bundle());
  // z is only an indirect dependency of the actor, so its file stays open.
  EXPECT_TRUE(Record("z.ab").asset_bundle());

  const auto counts = [] {
    return std::vector{Record(kActor).GetRefCount(), Record("y.ab").GetRefCount(),
                       Record("z.ab").GetRefCount()};
  };
  // This takes the three counts from 1 to 2, and z's own GetObject then brings it to 3.
  actor->GetObject();
  Load("z")->GetObject();
  EXPECT_THAT(counts(), ElementsAre(2, 2, 3));
  // Two releases bring the actor and y to 0 and z to the 1 it holds by itself. The third must
  // change nothing, neither going below zero nor taking z's own reference.
  for (int i = 0; i < 3; ++i) actor->Release();  // one too many
  EXPECT_THAT(counts(), ElementsAre(0, 0, 1));

  actor->AddCount();
  actor->AddCount();
  // Releasing by name touches only the record named. From 2, 2, 3 the forced release takes y to 0,
  // and the plain one takes the actor to 1 while z stays at 3.
  AssetLoader::Release("y.ab", true);
  AssetLoader::Release(kActor, false);
  EXPECT_THAT(counts(), ElementsAre(1, 0, 3));
  actor->Release(true);
  // The forced release removes the actor and y, but z is still held by its own GetObject.
  EXPECT_THAT(Registered(), ElementsAre("z.ab"));
}

TEST_F(AssetLoaderTest, WhatCannotBeReadGivesANilHandleAndIsTriedAgain) {
  StartLoader();
  // A readable bundle is put just above both roots. A name that climbs out with ".." or gives an
  // absolute path would find it if it were followed, so the nil handles show that it is not.
  const std::string outside = engine::WriteBundleArchive({{"ab.txt", "secret"}});
  const std::string absolute = dir().Write("package/secret.ab", outside);
  dir().Write("data/secret.ab", outside);
  for (const std::string& name : Names{"none", "../secret.ab", "x/../../secret.ab", absolute}) {
    EXPECT_TRUE(Load(name)->IsNil()) << name;
    AssetLoader::LoadCom(name, Note(name), 100, true);
    // Once for Load and once for the synchronous request: here a failed read is not remembered.
    ExpectLogged("cannot load the bundle", 2);
    ExpectLogged("Failed to load AssetBundle");
  }
  // Callbacks run for failures too, and no failure leaves a record behind.
  EXPECT_EQ(completed.size(), 4u);
  EXPECT_THAT(Registered(), IsEmpty());
  EXPECT_FALSE(Load("none")->GetAsset());
  ExpectLogged("_mainAsset is Null ,resName :none.ab");
  ExpectLogged("cannot load the bundle");

  // The resource root comes before the package.
  dir().Write("data/res/a.ab", engine::WriteBundleArchive({{"a.txt", "updated"}}));
  EXPECT_EQ(Load("a")->GetObject<engine::TextAsset>()->text(), "updated");
  EXPECT_EQ(LoaderManager::Instance().SyncLoadTextAsset("a"), "updated");
}

// A battle asked for one damaged bundle hundreds of times, and each read took long.
TEST_F(AssetLoaderTest, ADamagedBundleIsReadOnceUntilItChanges) {
  StartLoader();
  const std::string bundle = engine::WriteBundleArchive({{"a.txt", "updated"}});
  // Five rounds ask in three ways: queued, synchronous and as text. That makes fifteen requests
  // for each kind of damage, yet "cannot load the bundle" may be logged only once.
  const auto requests = [&] {
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(Load("a")->IsNil());
      AssetLoader::LoadCom("a", Note("a"), 100, true);
      EXPECT_FALSE(LoaderManager::Instance().SyncLoadTextAsset("a"));
    }
    ExpectLogged("Failed to load AssetBundle", 5);
  };
  // Half a bundle first, then something that is no bundle at all. The second write changes the
  // file, which has to cause one new read.
  for (const std::string& damage : {bundle.substr(0, bundle.size() / 2), std::string("damaged")}) {
    dir().Write("data/res/a.ab", damage);
    requests();
    ExpectLogged("cannot load the bundle");
  }
  dir().Write("data/res/a.ab", bundle);
  EXPECT_EQ(Load("a")->GetObject<engine::TextAsset>()->text(), "updated");
}

TEST_F(AssetLoaderTest, OfTwoOverlappingReadsTheFirstRecordStays) {
  StartLoader();
  std::vector<Asset> assets;
  // Kinds have queues of their own, so both reads of z are under way together. The second finds a
  // record registered and joins it, and only one texture may remain.
  for (const ResType kind : {ResType::UI, ResType::EFFECT}) {
    AssetLoader::LoadResource("z", "z", kind, [&](const Asset& asset) { assets.push_back(asset); });
  }
  RunFrames();
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(Record("z.ab").res_type(), ResType::UI);
  EXPECT_EQ(assets[1]->bundle_vo().get(), &Record("z.ab"));
  EXPECT_THAT(AllObjects(engine::Texture::StaticType()), ElementsAre(assets[0]->GetAsset()));
}

TEST_F(AssetLoaderTest, AListCompletesWhenEveryEntryHas) {
  content.Script("GameMain.lua", "-- main").Script("Fight/Deep/Skill.lua", "-- skill");
  StartLoader();
  Load("a");
  std::vector<int> positions;
  // Empty until the callback runs, which tells "not called yet" from "called".
  std::optional<AssetLoader::AssetList> all;
  EXPECT_FALSE(AssetLoader::LoadLua("GameMain"));
  AssetLoader::LoadResource(
      Names{"luascripts.lua", "luascripts.fight", "a"}, ResType::BATCH,
      [&](const auto& assets) { all = assets; },
      [&](int position, int) { positions.push_back(position); });
  EXPECT_FALSE(all);
  FinishLoading();
  // Positions count from 1. The third entry was loaded beforehand, so it is reported first, but
  // the list still waits for the other two.
  EXPECT_THAT(positions, ElementsAre(3, 1, 2));
  EXPECT_EQ(all.value().size(), 3u);

  // Scripts stay available after their bundles have been collected.
  AssetLoader::GC();
  EXPECT_EQ(AssetLoader::LoadLua("GameMain"), "-- main");
  EXPECT_EQ(AssetLoader::LoadLua("Fight.Deep.Skill"), "-- skill");
  EXPECT_FALSE(AssetLoader::LoadLua("Fight.None"));

  AssetLoader::LoadResource(Names{}, ResType::BATCH, [&](const auto& assets) { all = assets; });
  // `all` still held the three assets, so it is empty here only because the callback ran and was
  // given no list.
  EXPECT_FALSE(all);
}

TEST_F(AssetLoaderTest, EachSweepTakesItsOwn) {
  engine::Device::Get().memory_megabytes = 1499;
  StartLoader();
  Load("1", ResType::ACTOR);
  Load("a");  // never used: idle from 40 s on
  const Asset used = Load("b");
  used->GetObject();
  used->Release();  // idle from now
  Load("c")->GetObject();

  // LoaderData::Update is called by hand after each second, so the timed sweep has its chance at
  // every step.
  const auto run = [this](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      RunSeconds(1);
      LoaderData::Update();
    }
  };
  run(45);
  // After 45 s b, idle from the start, is gone, while a has been idle for only 5 s. After 85 s a
  // has gone as well. The actor was never used either, but this sweep leaves it and what it needs.
  EXPECT_THAT(Registered(), ElementsAre("a.ab", kActor, "c.ab", "y.ab", "z.ab"));
  run(40);
  EXPECT_THAT(Registered(), ElementsAre(kActor, "c.ab", "y.ab", "z.ab"));

  const Asset fresh = Load("b");
  used->Destroy();  // swept long ago: it must not take its successor along
  EXPECT_EQ(ResPool::Instance().GetAssetVo("b.ab"), fresh);

  AssetLoader::LowMemoryGC();
  // The low-memory sweep takes the unused b and still spares the actor. GC then takes everything
  // without a reference, so only c is left.
  EXPECT_THAT(Registered(), ElementsAre(kActor, "c.ab", "y.ab", "z.ab"));
  AssetLoader::GC();
  EXPECT_THAT(Registered(), ElementsAre("c.ab"));
}

TEST_F(AssetLoaderTest, RandomLoadsAndReleasesLeaveNothingBehind) {
  constexpr int kBundles = 30;
  // The seed is fixed, and the standard defines this generator's output exactly. Taking remainders
  // instead of using a distribution keeps the sequence the same with every library, so a failure
  // can be repeated.
  std::mt19937 random(7);
  const auto below = [&](size_t limit) { return random() % limit; };
  for (int i = 0; i < kBundles; ++i) {
    Names needs{"z.png"};
    // Bundle i needs up to three bundles with smaller numbers, possibly the same one twice, so
    // there are no cycles. z.png comes first, which is why `assets[0]` can be checked below even
    // when another dependency is missing.
    for (int n = 0; i > 0 && n < 3; ++n)
      needs.push_back(fmt::format("G/n{}.template.json", below(i)));
    content.Asset(fmt::format("G/n{}.template.json", i), TemplateNeeding(needs));
  }
  StartLoader();
  // Removed after the start, so the loader still expects these two and meets the gap only when it
  // reads them or a bundle that needs them.
  for (const char* const missing : {"n2", "n11"}) {
    std::filesystem::remove(dir() / fmt::format("package/assets/g/{}.ab", missing));
  }
  const size_t objects_at_start = AllObjects(engine::Object::StaticType()).size();

  std::vector<std::pair<Asset, Handle<engine::Object>>> held;
  const auto release = [&](size_t index, bool by_force) {
    // A copy, not a reference, because the erase below would leave a reference dangling. The
    // instance goes before its reference is given back.
    const auto [asset, instance] = held[index];
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
    engine::DestroyImmediate(instance);
    asset->Release(by_force);
  };
  int requested = 0, answered = 0;
  for (int step = 0; step < 1500; ++step) {
    // Of 20 equally likely choices 4 load, 5 release and 1 collects. The rest run frames, as does
    // a release when nothing is held.
    const size_t choice = below(20);
    if (choice < 4) {
      ++requested;
      const std::string name = fmt::format("G/n{}", below(kBundles));
      const ResType kinds[] = {ResType::UI, ResType::ACTOR, ResType::EFFECT};
      const auto take = [&](const Asset& asset) {
        ++answered;
        if (const auto instance = asset->GetInstance()) held.emplace_back(asset, instance);
      };
      AssetLoader::LoadResource(name.substr(2), name, kinds[below(3)], take,
                                static_cast<int>(below(3)), below(4) == 0);
    } else if (choice < 9 && !held.empty()) {
      release(below(held.size()), below(4) == 0);
    } else if (choice == 9) {
      AssetLoader::GC();
    } else {
      RunFrames();
    }

    // Whatever happens, nothing is taken from under an instance.
    for (const auto& [asset, instance] : held) {
      ASSERT_GT(Record(asset->ab_name).GetRefCount(), 0) << "at step " << step;
      ASSERT_TRUE(instance.As<GameObject>()->GetComponent<Needs>()->assets[0])
          << "at step " << step;
    }
  }
  FinishLoading();
  // Requests for the two removed bundles are answered too, though without an instance to hold.
  EXPECT_EQ(answered, requested);

  while (!held.empty()) release(0, false);
  for (const std::string& name : Registered()) EXPECT_EQ(Record(name).GetRefCount(), 0) << name;
  RunFrames();
  AssetLoader::GC();
  RunFrames();
  EXPECT_THAT(Registered(), IsEmpty());
  // Compared with the count taken after the start, so objects left over by any load would show.
  EXPECT_EQ(AllObjects(engine::Object::StaticType()).size(), objects_at_start);
  // How many of these lines appear depends on the random draws, so no number is checked.
  TakeLines("cannot load the bundle");
  TakeLines("refers to G/n2.template.json");
  TakeLines("refers to G/n11.template.json");
}

TEST_F(AssetLoaderTest, GoesOnWithoutAManifestAndInEditorMode) {
  const Handle<engine::Component> host = GameObject::Create().transform();
  int started = 0;
  // No content was started, so there is no manifest to read. Init logs that, still reports that it
  // has started, and dependencies come out empty.
  AssetLoader::Init(host, true, "", [&] { ++started; });
  RunFrames();
  ExpectLogged("resoutput.ab: No such file");
  EXPECT_THAT(LoaderConfigManager::GetDepends(kActor), IsEmpty());

  AssetLoader::Init(host, false, "Assets/_Assets/", [&] { ++started; });
  EXPECT_EQ(started, 2);
  // In editor mode names carry no ".ab".
  EXPECT_EQ(Load("1", ResType::ACTOR)->ab_name, "actor/prefabs/pre_1");
  EXPECT_TRUE(Load("7", ResType::SCENES)->IsNil());
  ExpectLogged(":scenes/source/7");
}

TEST_F(AssetLoaderTest, TheWidgetsItemsTakeAndGiveBackReferences) {
  content.Asset("UI/Textures/bg.png", test::Png(2, 2));
  StartLoader();
  ItemVo item;
  GameUIAgent::LoadUITexture("bg", [&](const ItemVo& loaded) { item = loaded; });
  FinishLoading();
  EXPECT_EQ(item.res_name, "bg");
  EXPECT_TRUE(item.get_object().As<engine::Texture2D>());
  EXPECT_EQ(Record("ui/textures/bg.ab").GetRefCount(), 1);
  // The item's user never sees the record; calling `on_release` is what takes its count back from
  // 1 to 0.
  item.on_release();
  EXPECT_EQ(Record("ui/textures/bg.ab").GetRefCount(), 0);
}

TEST_F(AssetLoaderTest, ScriptsLoadAndPoolInstances) {
  StartLoader();
  // The synchronous load sets `actor` before the next statement. Releasing `second` twice must
  // pool it once: the pool hands out the latest return first, so `second` and then `first` come
  // back, not `second` again. `text` is a global because its load ends only after the script has
  // run.
  RunLua(R"(
    AssetLoader.LoadActor("1", function(asset) actor = asset end, 30, true)
    assert(actor.resName == "Pre_1" and actor.priority == 30 and not actor:IsNil())
    local first, second = actor:GetInstanceByPool(), actor:GetInstanceByPool()
    actor:Release(first, second)
    actor:Release(second)
    assert(not second.activeSelf and actor:IsAutoRelease())
    assert(actor:GetInstanceByPool() == second and second.activeSelf)
    assert(actor:GetInstanceByPool() == first)
    assert(actor:GetObject(Engine.TextAsset) == nil)

    AssetLoader.LoadCom("a", function(asset) text = asset:GetObject("a", Engine.TextAsset).text end)
    assert(AssetLoaderUtil.GetAbNameUI("Bag.Main") == "UI.Bag.Prefabs.Main")
    assert(AssetLoaderUtil.GetConfigName("item", 2) == "config/item/2"))");
  FinishLoading();
  EXPECT_EQ(Eval("text"), "a.txt");
  // Asking by name for the wrong type raises an error, whereas the same request without a name
  // gave nil above.
  ExpectLuaError("actor:GetObject('Pre_1', Engine.TextAsset)", "is a GameObject, not a TextAsset");
  ExpectLuaError("AssetLoader.LoadUITemplate('Bag', print)", "\"Bag\" is not module.name");
}

}  // namespace
}  // namespace tz
