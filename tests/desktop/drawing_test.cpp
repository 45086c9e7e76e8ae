/*
 * Draws small scenes and checks single pixels of the captured picture. The helpers place flat
 * boxes on a canvas or shapes before a camera; Look then runs the frames and captures, and further
 * checks on `screen` read the same picture. Canvas and screen positions both count from the bottom
 * left. Most colours are plain red, green and blue, so that an expected mixture can be worked out
 * by hand.
 */
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "support/desktop/screen.h"
#include "support/engine/canvas_test.h"
#include "support/pack/media.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A screen of 200 by 200 pixels.
class DrawingTest : public test::CanvasTest {
 protected:
  DrawingTest() { Device::Get().screen_width = Device::Get().screen_height = 200; }

  static Image& Box(const Component& parent, Rect area, Color color) {
    Image& image = test::MakeWidget<Image>(parent, "box", area);
    image.set_color(color);
    return image;
  }

  // Looks along +z at 100 pixels a unit, with the origin in the middle.
  static Camera& AddCamera(Color background = kBlack) {
    Camera& camera = GameObject::Create().AddComponent<Camera>();
    camera.transform().set_position({0, 0, -5});
    camera.set_orthographic(true);
    camera.set_orthographic_size(1);
    camera.set_background_color(background);
    return camera;
  }

  // The shape gets a material of its own, so changing its colour leaves the others alone.
  static Renderer& Shape(MeshShape shape, std::string_view shader, Vector3 position = {}) {
    GameObject& object = GameObject::Create();
    object.transform().set_position(position);
    object.AddComponent<MeshFilter>().mesh().SetGeometry(MakeShape(shape));
    Renderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.set_material(New<Material>(shader));
    return renderer;
  }

  test::Screen& Look() {
    RunFrames();
    return screen.Capture();
  }

  test::Screen screen;
};

TEST_F(DrawingTest, CanvasKeepsOrderClipsAndGreys) {
  Box(canvas, {0, 0, 60, 60}, kRed);
  // Overlaps the red box from 30 to 60. Half blue over red is (0.5, 0, 0.5) at (45, 45).
  Image& upper = Box(canvas, {30, 30, 60, 60}, kBlue.WithAlpha(0.5f));
  // The green box is 90 wide but cut to the 40 of its parent: it shows at x = 120 and is gone at x
  // = 150.
  Box(test::MakeWidget<RectMask>(canvas, "clip", {100, 0, 40, 40}), {0, 0, 90, 90}, kGreen);
  // The grey shader turns a colour into its brightness, to which pure green adds 0.587.
  Box(canvas, {0, 150, 40, 40}, kGreen).set_material(New<Material>("UI/Gray"));

  EXPECT_TRUE(Look().Shows({10, 10}, kRed));
  EXPECT_TRUE(screen.Shows({45, 45}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(screen.Shows({120, 20}, kGreen));
  EXPECT_TRUE(screen.Shows({150, 20}, kBlack));
  EXPECT_TRUE(screen.Shows({20, 170}, {0.587f, 0.587f, 0.587f}));

  upper.set_color(kGreen);  // patched in place
  EXPECT_TRUE(Look().Shows({45, 45}, kGreen));
}

TEST_F(DrawingTest, MaskCutsToTheShapeOfAnUprightPicture) {
  // Row 0 is the top of the picture, so the opaque rows 0 to 7 are its upper half. On the box of
  // 100 pixels that is y from 50 to 100, which would be swapped if the picture were upside down.
  const auto top_half = [](int, int y) { return y < 8 ? 0xffffffff : 0u; };
  Image& mask = Box(canvas, {0, 0, 100, 100}, kWhite);
  mask.set_sprite(New<Sprite>(Texture2D::Decode(test::Png(16, 16, top_half))));
  mask.game_object().AddComponent<Mask>();
  Box(mask, {0, 0, 200, 200}, kRed);
  // Comes after the mask and outside it, so it must be drawn uncut.
  Box(canvas, {150, 0, 50, 50}, kBlue);

  EXPECT_TRUE(Look().Shows({50, 80}, kRed));
  EXPECT_TRUE(screen.Shows({50, 20}, kBlack));
  // The red child reaches this far, but the mask's box ends at 100.
  EXPECT_TRUE(screen.Shows({150, 80}, kBlack));
  EXPECT_TRUE(screen.Shows({170, 20}, kBlue));
}

TEST_F(DrawingTest, GlyphSharesOneCallWithThePictureBehindIt) {
  Box(canvas, {0, 0, 200, 200}, kWhite)
      .set_sprite(New<Sprite>(Texture2D::Decode(test::Png(4, 4, 0x0000ffff))));
  Text& text = test::MakeWidget<Text>(canvas, "text", {0, 0, 200, 200});
  // The strokes of this character cross in the middle: (100, 60) is on the upright one, while (60,
  // 60) lies between the strokes and shows the picture behind.
  text.set_text("十");
  text.set_font_size(150);
  text.set_alignment(Alignment::MiddleCenter);
  text.set_color(kRed);

  EXPECT_TRUE(Look().Shows({100, 60}, kRed));  // on the upright stroke
  EXPECT_TRUE(screen.Shows({60, 60}, kBlue));
  // Picture and glyph must be drawn together; a change of texture between them would take a second
  // call.
  EXPECT_EQ(screen.draw_calls(), 1);
}

TEST_F(DrawingTest, SceneIsSortedByDepthOrderAndLayer) {
  Camera& camera = AddCamera();
  // The nearer quad is made first, so red on top shows that the order comes from the distance and
  // not from the order of creation.
  Renderer& front = Shape(MeshShape::Quad, "Particles/Blended", {0, 0, -1});
  Renderer& back = Shape(MeshShape::Quad, "Particles/Blended", {0, 0, 1});
  front.material()->SetColor("_TintColor", kRed);
  back.material()->SetColor("_TintColor", kGreen);
  EXPECT_TRUE(Look().Shows({100, 100}, kRed));

  // A higher sorting order is drawn later, whatever the distance.
  back.set_sorting_order(1);
  EXPECT_TRUE(Look().Shows({100, 100}, kGreen));

  // The solid box stands between the quads. It hides the green one behind it, although that is
  // drawn last, and leaves the red one in front.
  Renderer& wall = Shape(MeshShape::Box, "Model/Character");
  EXPECT_TRUE(Look().Shows({100, 100}, kRed));
  // A negative scale reverses the winding of the triangles; the near side must still be drawn and
  // not taken for a back face.
  wall.transform().set_local_scale({-1, 1, 1});

  front.game_object().set_layer(3);
  // With layer 3 left out, the red quad is gone and the wall is seen.
  camera.set_culling_mask(~(1 << 3));
  EXPECT_GT(Look().At({100, 100}).b, 0.8f);  // the wall's near side, lit by the sun
}

TEST_F(DrawingTest, EveryShaderPropertyShows) {
  struct Case {
    const char* shader;
    const char* property;
    Color value;
    const char* needs = "";  // another property, set to 0.3 beforehand
  };
  const Color some{0.3f, 0, 0};
  const Case cases[] = {
      {"Model/Character", "_MainColor", kRed},
      {"Model/Character", "_RimGlow", some},
      {"Model/Character", "_MainAlpha", some},
      {"Model/Character", "_OutLine", {0.01f, 0, 0}},
      {"Model/Cell", "_MainAlpha", some},
      {"Model/Cell", "_XOffset", some},
      {"Model/Cell", "_ZOffset", some},
      {"Model/Cell", "_Power", {16, 0, 0}, "_Swingrange"},
      {"Model/Cell", "_Bottom_Left_Glow", kRed},
      {"Model/Cell", "_Bottom_Right_Glow", kRed},
      {"Model/Cell", "_Top_Left_Glow", kRed},
      {"Model/Cell", "_Top_Right_Glow", kRed},
      {"Model/Attachment", "_Alpha", some},
      {"Model/Attachment", "_Lightness", some},
      {"Model/Attachment", "_base_color", kRed, "_Lightness"},
      {"Particles/Additive", "_TintColor", kRed},
      {"Particles/Blended", "_MaskRange", kRed},
  };
  AddCamera(kBlue);
  for (const Case& test : cases) {
    Renderer& renderer = Shape(MeshShape::Sphere, test.shader);
    renderer.transform().set_euler_angles({-60, 0, 0});
    // Some properties have no effect until another one is set, so that one is set before the first
    // picture.
    renderer.EditPropertyBlock().SetFloat(test.needs, 0.3f);
    const Picture before = Look().picture();
    renderer.EditPropertyBlock().SetColor(test.property, test.value);
    // Captures again without running frames, so that the property is the only difference.
    // Comparing to a bool keeps the pixels out of the failure message.
    EXPECT_FALSE(screen.Capture().picture().rgba == before.rgba) << test.property;
    // The next case must start from an empty scene.
    Destroy(renderer.game_object());
  }
}

TEST_F(DrawingTest, RenderTextureShowsOnACanvasAndInAMirror) {
  RenderTexture& texture = RenderTexture::GetTemporary(64, 64);
  Camera& studio = AddCamera(kClear);
  studio.set_target_texture(texture);
  // The studio stands 50 units aside, out of the main camera's view. Its quad covers y from 0 to
  // 1, the upper half of the texture; the rest stays clear.
  studio.transform().set_position({50, 0, -5});
  Shape(MeshShape::Quad, "Particles/Blended", {50, 0.5f, 0})
      .material()
      ->SetColor("_TintColor", kRed);
  AddCamera(kBlue);
  test::MakeWidget<RawImage>(canvas, "picture", {0, 0, 40, 40}).set_texture(texture);
  Renderer& mirror = Shape(MeshShape::Quad, "Model/Mirror");
  mirror.material()->SetTexture("_Ref", texture);

  // On the image of 40 pixels, y = 30 lies in the red upper half, while at y = 10 the blue
  // background shows through the clear half.
  EXPECT_TRUE(Look().Shows({20, 30}, kRed));
  EXPECT_TRUE(screen.Shows({20, 10}, kBlue));
  // The mirror is white, and (1, 0.4, 0.4) is that white with 60% of red over it. Where the
  // texture is clear, the white is left.
  EXPECT_TRUE(screen.Shows({100, 130}, {1, 0.4f, 0.4f}));
  EXPECT_TRUE(screen.Shows({100, 70}, kWhite));
}

}  // namespace
}  // namespace engine
