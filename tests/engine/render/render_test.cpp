/*
 * Covers what drawing is built on: textures, sprites, materials, meshes, cameras and lines. Much
 * of it is about ownership, that is, which objects are shared, which are copies, and what goes
 * when an owner or the last user goes. The rest compares geometry with figures worked out by hand,
 * mostly without drawing a picture. Content is built in memory for each test, and frames are run
 * where destruction or visibility depends on them.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/assets/resources.h"
#include "engine/object/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/sprite.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

using test::Near;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RenderTest : public test::EngineTest {};

// The tests below count on the alpha of 0.5 and on the box having a mesh of its own kind.
constexpr char kBox[] = R"({"name": "Box", "components": [
    {"type": "MeshFilter", "sharedMesh": {"shape": "Box"}},
    {"type": "MeshRenderer", "sharedMaterial": {"shader": "Model/Cell", "_MainAlpha": 0.5}}]})";

TEST_F(RenderTest, APngIsATextureFromTheBottomUpAndStandsForItsSprite) {
  // The picture's rows count from the top and its colours are written as red, green, blue, alpha.
  // The texture counts rows from the bottom, so the red row is found at y = 1.
  const auto red_on_top = [](int, int y) { return y == 0 ? 0xff0000ffu : 0x0000ff80u; };
  Texture2D& texture =
      test::Content().Asset("a.png", test::Png(4, 2, red_on_top)).Load<Texture2D>("a.png");
  EXPECT_EQ(texture.GetPixel(0, 1), Color(1, 0, 0));
  EXPECT_EQ(texture.GetPixel(3, 0), Color(0, 0, 1, 128 / 255.0f));

  const Handle<Sprite> whole = static_cast<Sprite*>(texture.Facet(Sprite::StaticType()));
  EXPECT_EQ(whole->rect(), (Rect{0, 0, 4, 2}));
  // The border takes one pixel off the left and one off the top. What is left starts at x = 3 of 4
  // and is 1 pixel wide and 1 of 2 high.
  EXPECT_EQ(New<Sprite>(texture, Rect{2, 0, 2, 2}, Vector4(1, 0, 0, 1)).inner_uv(),
            (Rect{0.75f, 0, 0.25f, 0.5f}));

  const uint32_t version = texture.version();
  // Old pixels keep their place, counted from the bottom left, and the new area is clear. The
  // changed version shows that the content is no longer the same.
  texture.Resize(8, 4);
  EXPECT_NE(texture.version(), version);
  EXPECT_EQ(texture.GetPixel(3, 1), Color(1, 0, 0));
  EXPECT_EQ(texture.GetPixel(4, 1), kClear);

  // The sprite belongs to its texture and goes with it, which empties the handle.
  DestroyImmediate(texture);
  EXPECT_FALSE(whole);
}

TEST_F(RenderTest, TemporaryTexturesAreLentOnceAndDestroyedWhenIdle) {
  const Handle<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
  RenderTexture::ReleaseTemporary(first);
  // A second release must not list the texture twice, or the two requests for 8 by 8 below would
  // get the same one.
  RenderTexture::ReleaseTemporary(first);
  EXPECT_NE(first, &RenderTexture::GetTemporary(8, 16));
  EXPECT_EQ(first, &RenderTexture::GetTemporary(8, 8));
  const Handle<RenderTexture> second = RenderTexture::GetTemporary(8, 8);
  EXPECT_NE(first, second);

  RenderTexture::ReleaseTemporary(second);
  // Only the idle texture is destroyed; the first is on loan again and must survive.
  RunSeconds(3);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_THROW(RenderTexture::GetTemporary(0, 100000), base::Error);
}

TEST_F(RenderTest, BadAssetsAreRefusedWithThePlaceOfTheFault) {
  const std::string triangle = R"({"vertices": [[0,0,0], [0,1,0], [1,0,0]], )";
  // The ending of the file name decides how the text is read. 65535 by 65535 pixels would take
  // about 17 GB at four bytes each. The triangle has vertices 0 to 2, so an index of 3 is out of
  // range.
  const struct {
    std::string file, text, complaint;
  } cases[] = {
      {"a.png", "GIF89a", "not a PNG"},
      {"a.png", test::PngClaiming(65535, 65535),
       "a.png: the picture is too large: 65535 by 65535 pixels, where each side may be at most "
       "8192"},
      {"a.png", test::Png(64, 64).substr(0, 50), "damaged"},
      {"a.material.json", R"({"shader": "Nope"})", "shader: there is no shader \"Nope\""},
      {"a.material.json", R"({"shader": "Model/Cell", "_Ref": null})", "_Ref: the shader"},
      {"a.mesh.json", triangle + R"("triangles": [0, 1, 3]})", "triangles: a triangle names"},
      {"a.mesh.json", triangle + R"("triangles": [0, 1]})", "no whole triangles"},
      {"a.mesh.json", triangle + R"("triangles": [], "uv": [[0, 0]]})", "uv: there are 1"},
      {"a.animator.json", R"({"layers": [{"defaultState": "Run"}]})", "\"Run\" is no state"},
      {"a.animator.json", R"({"layers": [{"states": [{"length": 0}]}]})", "must be above 0"},
  };
  for (const auto& bad : cases) {
    // Each case has new content, so the same file name can stand for different data.
    EXPECT_THAT([&] { test::Content().Asset(bad.file, bad.text).Load(bad.file); },
                ThrowsMessage<base::Error>(HasSubstr(bad.complaint)));
  }
}

TEST_F(RenderTest, ShapesFillTheirBoxAndWindAsTheirNormalsFace) {
  // Going through the enum's names brings a newly added shape into the test by itself.
  for (const auto& [name, value] : NamesOf(MeshShape()).entries()) {
    SCOPED_TRACE(name);
    // A width of 2 around x = 1 spans 0 to 2, which is the right edge expected below.
    const auto [vertices, indices] = MakeShape(static_cast<MeshShape>(value), {2, 4, 6}, {1, 2, 3});
    float right_edge = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const MeshVertex& a = vertices[indices[i]];
      // The cross product of two edges shows which way the winding faces. It must not point
      // against the normal, apart from a little slack for rounding.
      const Vector3 facing = Cross(vertices[indices[i + 1]].position - a.position,
                                   vertices[indices[i + 2]].position - a.position);
      EXPECT_GE(Dot(facing, a.normal), -1e-5f);
      right_edge = std::max(right_edge, a.position.x);
    }
    EXPECT_NEAR(right_edge, 2, 1e-4f);
  }
}

TEST_F(RenderTest, AnUnusedMaterialIsUnloadedTogetherWithItsTexture) {
  // After the unloading this address is stale. It only serves to show that the texture had been
  // loaded and must not be followed.
  Texture* texture = nullptr;
  {
    test::Content content;
    content.Asset("a.png", test::Png(2, 2));
    content.Asset("m.material.json", R"({"shader": "Model/Cell", "_MainTex": "a.png"})");
    texture = content.Load<Material>("m.material.json").main_texture().get();
  }
  ASSERT_NE(texture, nullptr);
  // The content is gone, so nothing uses the material. Its own reference to the texture must not
  // keep the texture alive, and one call has to clear both.
  Resources::UnloadUnusedAssets();
  RunFrames();
  EXPECT_THAT(AllObjects(Texture::StaticType()), testing::IsEmpty());
}

TEST_F(RenderTest, OwnCopiesLeaveSharedAssetsAloneAndGoWithTheirOwner) {
  GameObject& box = test::Spawn(kBox);
  Renderer& renderer = *box.GetComponent<Renderer>();
  const Handle<Material> shared = renderer.shared_material();
  // Asking for material() gives the renderer a copy of its own, so the change below leaves the
  // shared one at 0.5.
  const Handle<Material> own = renderer.material();
  own->SetFloat("_MainAlpha", 0.25f);
  EXPECT_EQ(shared->GetFloat("_MainAlpha"), 0.5f);
  EXPECT_EQ(own->GetColor("_MainColor"), kWhite);

  // A copy that someone remembers outlasts a spell of another material.
  renderer.set_material(New<Material>("Model/Character"));
  renderer.material();
  // The earlier copy is recognised as the renderer's own, so material() returns it and makes no
  // further copy.
  renderer.set_material(own);
  EXPECT_EQ(renderer.material(), own);

  const Handle<Mesh> shared_mesh = box.GetComponent<MeshFilter>()->shared_mesh();
  // mesh() copies in the same way: clearing the copy leaves the shared box with its 6 faces of 4
  // vertices.
  box.GetComponent<MeshFilter>()->mesh().Clear();
  EXPECT_EQ(shared_mesh->vertices().size(), 24u);

  // The twin is made while the copied material is alive and must outlast it. It keeps the alpha of
  // 0.25 after own is destroyed, so it cannot be sharing that object.
  Renderer& twin = Instantiate(renderer);
  Destroy(box);
  RunFrames(2);
  EXPECT_FALSE(own);
  EXPECT_TRUE(shared);
  EXPECT_EQ(twin.shared_material()->GetFloat("_MainAlpha"), 0.25f);
  EXPECT_NE(twin.drawn_mesh(), nullptr);
}

TEST_F(RenderTest, CamerasConvertBetweenScreenAndWorld) {
  GameObject& object = test::Spawn(R"({"tag": "MainCamera", "components": [
      {"type": "Camera", "fieldOfView": 90, "orthographicSize": 3}]})");
  Camera& camera = *Camera::main();
  // The target fixes the screen at 200 by 100, so the aspect is 2 whatever window the tests run
  // with.
  camera.set_target_texture(New<RenderTexture>(200, 100));
  object.transform().set_position({1, 2, 3});
  object.transform().set_forward(kRight);

  // Looking along +x, the screen's right is -z.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({11, 12, -7}), {150, 100, 10}, 1e-3f));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({150, 100, 10}), {11, 12, -7}));
  EXPECT_TRUE(Near(camera.ScreenPointToRay({100, 100}).direction, Normalized(Vector3(1, 1, 0))));

  camera.set_orthographic(true);
  // A size of 3 is half the height, and half the width is 6. The lower left corner is therefore at
  // y = 2 - 3 and, with left being +z, at z = 3 + 6.
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint({0, 0, 0}), {1, -1, 9}));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({5, -1, 9}), {0, 0, 4}, 1e-3f));
  EXPECT_TRUE(Near(camera.ScreenPointToRay({0, 0}).direction, kRight));

  object.SetActive(false);
  EXPECT_FALSE(Camera::main());
}

class CountingWatcher : public RenderWatcher {
  ENGINE_OBJECT(CountingWatcher, RenderWatcher)

 public:
  int calls = 0;

 protected:
  void OnWillRenderObject(Camera&) override { ++calls; }
};
ENGINE_TYPE(CountingWatcher, "Test.CountingWatcher") {}

TEST_F(RenderTest, AWatcherHearsOnlyOfCamerasThatSeeItsObject) {
  GameObject& box = test::Spawn(kBox);
  // Layer 31 is the highest bit of the mask: 0x7fffffff leaves out just this layer, and -1 takes
  // in all of them.
  box.set_layer(31);
  CountingWatcher& watcher = box.AddComponent<CountingWatcher>();
  Camera& camera = GameObject::Create().AddComponent<Camera>();
  const auto calls_in_a_frame_at = [&](Vector3 position) {
    box.transform().set_position(position);
    RunFrames();
    // Reading also resets the counter, so each result covers a single frame.
    return std::exchange(watcher.calls, 0);
  };
  // The camera stands at the origin and looks along +z, so these places are in front of it, behind
  // it and far off to the side.
  EXPECT_EQ(calls_in_a_frame_at({0, 0, 5}), 1);
  EXPECT_EQ(calls_in_a_frame_at({0, 0, -5}), 0);
  EXPECT_EQ(calls_in_a_frame_at({20, 0, 5}), 0);
  camera.set_culling_mask(0x7fffffff);
  EXPECT_EQ(calls_in_a_frame_at({0, 0, 5}), 0);
  camera.set_culling_mask(-1);
  camera.set_enabled(false);
  EXPECT_EQ(calls_in_a_frame_at({0, 0, 5}), 0);
  // A disabled camera is skipped by the frame, but a direct call still draws and tells the
  // watcher. The box is still in front of it from the last check.
  camera.Render();
  EXPECT_EQ(watcher.calls, 1);
}

TEST_F(RenderTest, ALineIsARibbonThatFacesTheCamera) {
  const Camera& camera = GameObject::Create().AddComponent<Camera>();
  LineRenderer& line = *test::Spawn(R"({"components": [{"type": "LineRenderer", "startWidth": 2,
      "endWidth": 4, "useWorldSpace": false, "positions": [[0, 0, 0], [1, 0, 0]]}]})")
                            .GetComponent<LineRenderer>();
  // The positions are local, so this moves the ribbon to z = 5. Each point gives two vertices,
  // half a width to either side: 1 below the start for a width of 2, and 2 above the end for a
  // width of 4.
  line.transform().set_position({0, 0, 5});
  Geometry ribbon;
  line.AppendGeometry(camera, ribbon);
  ASSERT_EQ(ribbon.vertices.size(), 4u);
  EXPECT_TRUE(Near(ribbon.vertices[0].position, {0, -1, 5}));
  EXPECT_TRUE(Near(ribbon.vertices[3].position, {1, 2, 5}));
  // The line has two points, so index 2 is already past the end.
  EXPECT_THROW(line.SetPosition(2, {}), base::Error);
  EXPECT_THROW(line.set_position_count(-1), base::Error);
}

}  // namespace
}  // namespace engine
