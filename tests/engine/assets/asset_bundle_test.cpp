/*
 * Tests how assets get from bundles and embedded files into memory and out again. The fixture
 * packs a picture, a template that refers to it, and a scene into separate bundles; the tests open
 * these, load from them, close them, and count which objects are left. Further tests build
 * archives in memory to try damaged input and cyclic dependencies. The last ones read the
 * launcher's resources, first those built into the program and then those that a package puts in
 * their place.
 */
#include "engine/assets/asset_bundle.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/embedded_files.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/object/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Carries one reference to an asset of another bundle and one into its own template, the two kinds
// that loading has to resolve and unloading has to follow.
class Poster : public Component {
  ENGINE_OBJECT(Poster, Component)

 public:
  Handle<Sprite> sprite;
  Handle<Transform> frame;
};

ENGINE_TYPE(Poster, "Test.Poster") {
  type.Field<&Poster::sprite>("sprite");
  type.Field<&Poster::frame>("frame");
}

class AssetBundleTest : public test::EngineTest {
 protected:
  AssetBundleTest() {
    // The frame "." refers to the template itself, which makes a cycle. Bundles are found by the
    // asset's path in lower case, with the ending ".ab".
    content.Asset("Art/face.png", test::Png(2, 2))
        .Asset("Art/Poster.template.json",
               R"({"components": [{"type": "Poster", "sprite": "Art/face.png", "frame": "."}]})")
        .Asset("Scenes/7.scene.json", R"({"children": [{"name": "Ground"}, {"name": "Sky"}]})")
        .Install();
  }

  static std::string Path(const std::string& name) {
    return Application::data_path() + "!assets/" + name;
  }
  static auto Open(const std::string& name) { return AssetBundle::LoadFromFile(Path(name)); }
  static size_t Count(const Type& type) { return AllObjects(type).size(); }

  void UnloadUnused() {
    RunFrames();  // frees what has been destroyed, with its handles
    Resources::UnloadUnusedAssets();
    // Another run of frames completes what the unloading has begun, so that counts are right
    // afterwards.
    RunFrames();
  }

  test::Content content;
};

TEST_F(AssetBundleTest, ReadsOnAWorkerByTheNextFrame) {
  const auto request = AssetBundle::LoadFromFileAsync(Path("art/face.ab"));
  const auto missing = AssetBundle::LoadFromFileAsync(Path("none.ab"));
  AssetBundle::LoadFromFileAsync(Path("art/poster.ab"));  // nobody waits for this one
  // Even a bundle that is read quickly does not count as done before a frame has run.
  EXPECT_FALSE(request->is_done());
  RunFrames();
  ASSERT_TRUE(request->is_done() && missing->is_done());
  EXPECT_EQ(request->asset_bundle()->LoadAsset<Texture>("face")->width(), 2);
  // A missing file completes its request too, with no bundle in it, so waiting for it does not
  // hang.
  EXPECT_FALSE(missing->asset_bundle());
  ExpectLogged("none.ab: No such file");

  // Without this option reading may take more than one round of frames, hence the wait.
  options.fast = false;
  Restart();
  const auto unhurried = AssetBundle::LoadFromFileAsync(Path("art/face.ab"));
  ASSERT_TRUE(RunUntil([&] { return unhurried->is_done(); }));
  EXPECT_TRUE(unhurried->asset_bundle());
}

TEST_F(AssetBundleTest, ReferencesFindLiveAssetsOfClosedBundles) {
  const auto art = Open("art/face.ab");
  const Handle<Texture> face = art->LoadAsset<Texture>("face");
  // Unload(false) closes the bundle but keeps what was loaded from it; Unload(true) below destroys
  // the loaded assets as well.
  art->Unload(false);
  EXPECT_THAT(art->LoadAllAssets(), IsEmpty());

  const auto posters = Open("art/poster.ab");
  const Handle<GameObject> poster = posters->LoadAsset<GameObject>("Poster");
  // The reference is resolved to the texture in memory, although the bundle it came from is
  // closed.
  EXPECT_EQ(poster->GetComponent<Poster>()->sprite->texture(), face);
  posters->Unload(true);
  EXPECT_FALSE(poster);

  // With the texture gone the template still loads, but its sprite is null and the log names the
  // missing asset.
  DestroyImmediate(face);
  EXPECT_FALSE(
      Open("art/poster.ab")->LoadAsset<GameObject>("Poster")->GetComponent<Poster>()->sprite);
  ExpectLogged("Art/Poster.template.json refers to Art/face.png, which is not loaded");
}

TEST_F(AssetBundleTest, UnloadsOnlyWhatNothingUses) {
  Open("art/face.ab")->LoadAllAssets();
  auto posters = Open("art/poster.ab");
  posters->LoadAllAssets();
  UnloadUnused();
  GameObject& copy = Instantiate(*posters->LoadAsset<GameObject>("Poster"));

  posters->Unload(false);
  // The copy still uses this texture, so the request must have no effect.
  Resources::UnloadAsset(copy.GetComponent<Poster>()->sprite->texture());
  UnloadUnused();
  // The one that remains belongs to the copy.
  EXPECT_EQ(Count(Poster::StaticType()), 1u);  // the template went, though it refers to itself
  EXPECT_TRUE(copy.GetComponent<Poster>()->sprite->texture());

  // The copy was the last user, so after this nothing at all may remain.
  DestroyImmediate(copy);
  UnloadUnused();
  EXPECT_EQ(Count(Object::StaticType()), 0u);

  // An unused asset goes when it is named. The new TextAsset is unused too, but stays because
  // nobody asks for a general clean-up here.
  Resources::UnloadAsset(Open("art/face.ab")->LoadAsset("face"));
  New<TextAsset>();
  RunFrames();
  EXPECT_EQ(Count(Texture::StaticType()), 0u);
  EXPECT_EQ(Count(TextAsset::StaticType()), 1u);
}

TEST_F(AssetBundleTest, LoadsAScenePastTheClosingOfItsBundle) {
  const auto bundle = Open("scenes/7.ab");
  EXPECT_TRUE(bundle->is_scene_bundle());
  // A scene is not an asset: it is reached through the SceneManager alone.
  EXPECT_THAT(bundle->LoadAllAssets(), IsEmpty());
  const Handle<GameObject> earlier = GameObject::Create();
  // Loading begins while the bundle is open and must finish although the bundle is closed before
  // the next frame. Until then none of the scene's objects can be found.
  const auto load = SceneManager::LoadAsync("7", LoadSceneMode::Additive);
  bundle->Unload(false);
  EXPECT_FALSE(GameObject::Find("Sky"));

  RunFrames();
  EXPECT_TRUE(load->is_done() && load->succeeded());
  // The leading slash asks for an object at the top level. `earlier` survives because the scene is
  // added and does not replace anything.
  EXPECT_TRUE(GameObject::Find("/Sky") && earlier);
  EXPECT_TRUE(SceneManager::Unload("7"));
  // Ground and Sky went with their scene; only `earlier` is left.
  EXPECT_EQ(Count(GameObject::StaticType()), 1u);

  // With the bundle closed there is no request at all, not one that fails later.
  EXPECT_FALSE(SceneManager::LoadAsync("7", LoadSceneMode::Additive));
  ExpectLogged("no open bundle holds it");
}

TEST_F(AssetBundleTest, RefusesDamagedAndHostileBundles) {
  const std::string sound = WriteBundleArchive({{"a.txt", std::string(1 << 20, 'a')}});
  ASSERT_EQ(AssetBundle::LoadFromMemory(sound)->LoadAsset<TextAsset>("a")->bytes().size(),
            1u << 20);

  // Sets a field in the entry's own header and in the directory, where it lies 2 bytes further on.
  const auto with_field = [&](size_t offset, std::string_view value) {
    std::string bytes = sound;
    bytes.replace(offset, 4, value);
    bytes.replace(bytes.find("PK\1\2") + offset + 2, 4, value);
    return bytes;
  };
  // Places of the checksum and of the unpacked size in a zip entry's own header.
  constexpr size_t kCrc = 14, kSize = 22;
  // Cutting off 30 bytes removes the archive's closing record, which takes 22. The sizes are
  // little-endian: the first claims 16 bytes for a file of 1 MiB and needs its length spelled out
  // because of the zeros; the second claims 2,147,483,647 and must be refused for its size.
  const std::pair<std::string, const char*> cases[] = {
      {"", "the file is empty"},
      {"<html>Not found</html>", "Not a zip archive"},
      {sound.substr(0, sound.size() - 30), "Not a zip archive"},
      {with_field(kCrc, "oops"), "a.txt: CRC error"},
      {with_field(kSize, {"\x10\0\0\0", 4}), "a.txt: not of its stated size"},
      {with_field(kSize, "\xff\xff\xff\x7f"), "a.txt: unpacks to over"},
      {WriteBundleArchive({{"a.exe", "x"}}), "a.exe: no kind of asset"},
      {WriteBundleArchive({{"a.png", "x"}}), "a.png: "},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, "x.ab")) << message;
    ExpectLogged(std::string("cannot load the bundle x.ab: ") + message);
  }

  const auto bundle = AssetBundle::LoadFromMemory(
      WriteBundleArchive({{"a.template.json", R"({"active": 1})"}, {"b.txt", "fine"}}));
  // A template that cannot be read costs only itself; the text beside it still loads.
  EXPECT_EQ(bundle->LoadAllAssets().size(), 1u);
  ExpectLogged("a.template.json: active: expected true or false");
}

TEST_F(AssetBundleTest, ManifestListsDependenciesDeepestFirstEvenInACycle) {
  const auto bundle = AssetBundle::LoadFromMemory(WriteBundleArchive(
      {{"m.manifest.json", R"({"x": ["y", "w"], "y": ["z"], "w": ["z", "x"], "z": []})"}}));
  const auto manifest = bundle->LoadAsset<AssetBundleManifest>("m");
  // From x the walk goes to y and on to z, so z comes first, then y. For w, z is already listed
  // and x is the start, which is not its own dependency, so only w is added.
  EXPECT_THAT(manifest->GetAllDependencies("x"), ElementsAre("z", "y", "w"));
  EXPECT_THAT(manifest->GetAllDependencies("unknown"), IsEmpty());
}

TEST_F(AssetBundleTest, EveryBuiltInResourceIsEmbeddedAndLoads) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    EXPECT_EQ(Resources::Read(file.path),
              base::ReadFile(test::SourceDir() / "resources" / file.path));
    // The launcher's screens need components that this program does not have.
    if (file.path.ends_with(".png") || file.path.ends_with(".ogg") || file.path.ends_with(".wav")) {
      const Handle<Object> asset = Resources::Load(file.path);
      EXPECT_TRUE(asset) << file.path;
      // The path without its ending, together with the type, must lead to the same object and not
      // to a second copy.
      EXPECT_EQ(Resources::Load(file.path.substr(0, file.path.rfind('.')), asset->type()), asset);
    }
  }
  EXPECT_FALSE(Resources::Load("No/Such/Thing"));
}

// A package may bring the launcher's files: each stands in for the client's own of its path.
TEST_F(AssetBundleTest, ThePackagesLauncherFilesComeBeforeTheClientsOwn) {
  const std::string folder = "package/assets/FirstRes/UI/";
  // Widths tell the sources apart: this picture is 3 wide, while the client's own biaoqing1,
  // checked below, is 64.
  dir().Write(folder + "Image/fankui.png", test::Png(3, 1));
  dir().Write(folder + "Image/biaoqing1.png", "damaged");
  dir().Write(folder + "Textures/card.template.json",
              R"({"components": [{"type": "Test.Poster", "sprite": "FirstRes/UI/Image/fankui.png"}],
                  "children": [{"name": "Back", "components": [{"type": "Test.Poster",
                    "sprite": "FirstRes/UI/Image/heisemengbang"}]}]})");

  EXPECT_EQ(Resources::Load<Texture>("FirstRes/UI/Image/fankui")->width(), 3);
  const auto card = Resources::Load<GameObject>("FirstRes/UI/Textures/card");
  ASSERT_TRUE(card);
  // References inside a package's template also prefer the package's files.
  EXPECT_EQ(card->GetComponent<Poster>()->sprite->texture()->width(), 3);
  // What the package lacks, or cannot be read, is the client's own.
  EXPECT_EQ(card->transform().Find("Back")->GetComponent<Poster>()->sprite,
            Resources::Load<Sprite>("FirstRes/UI/Image/heisemengbang"));
  EXPECT_EQ(Resources::Load<Texture>("FirstRes/UI/Image/biaoqing1")->width(), 64);
  ExpectLogged("the package's FirstRes/UI/Image/biaoqing1.png: ");
  // As a file changed since it was packed may.
  dir().Write(folder + "Textures/loop.template.json",
              R"({"components": [{"type": "Test.Poster", "frame": "FirstRes/UI/Textures/loop"}]})");
  // Resolving the frame would load the template again from within its own loading, so it is given
  // up with a message instead of going round without end.
  EXPECT_FALSE(Resources::Load<Poster>("FirstRes/UI/Textures/loop"));
  ExpectLogged("loop.template.json comes to refer to itself");
  // The package brings nothing else, nor anything from outside its folder.
  dir().Write("package/assets/Other/poster.png", test::Png(5, 5));
  // Only files under the launcher's folder are taken from the package, and a path with ".." does
  // not lead out of it.
  EXPECT_FALSE(Resources::Load("Other/poster"));
  EXPECT_FALSE(Resources::Load("FirstRes/../Other/poster.png"));
  // A link counts where it leads.
  dir().Write("outside/fankui.png", test::Png(7, 7));
  // The link itself lies in the allowed folder, but the file behind it does not.
  fs::create_symlink(dir() / "outside", dir() / (folder + "Outside"));
  EXPECT_FALSE(Resources::Load("FirstRes/UI/Outside/fankui"));
  ExpectLogged("the package's FirstRes/UI/Outside/fankui.png: leads outside the package");
  // The damaged file gives way to a link that leads outside, and again the client's own picture is
  // used.
  fs::remove(dir() / (folder + "Image/biaoqing1.png"));
  fs::create_symlink(dir() / "outside/fankui.png", dir() / (folder + "Image/biaoqing1.png"));
  EXPECT_EQ(Resources::Load<Texture>("FirstRes/UI/Image/biaoqing1")->width(), 64);
  ExpectLogged("the package's FirstRes/UI/Image/biaoqing1.png: leads outside the package");
  // This link leads to its neighbour within the package, so it is followed to the picture of width
  // 3.
  fs::create_symlink("fankui.png", dir() / (folder + "Image/guangbianniu.png"));
  EXPECT_EQ(Resources::Load<Texture>("FirstRes/UI/Image/guangbianniu")->width(), 3);
  // One file, one object: no other spelling of its path names it.
  for (const char* other :
       {"FirstRes//UI/Image/fankui", "FirstRes/./UI/Image/fankui", "FirstRes/UI/Image/./fankui"}) {
    // Were these accepted, the same file could be loaded as several objects under different names.
    EXPECT_FALSE(Resources::Load(other)) << other;
  }
}

}  // namespace
}  // namespace engine
