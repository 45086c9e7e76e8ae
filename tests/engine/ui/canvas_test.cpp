/*
 * Builds small widget trees on a test canvas, runs frames and inspects what the canvas would draw:
 * meshes, batches, masks and the order of canvases. Layout tests read rectangles right after a
 * change, while drawing tests run a frame first, since meshes and draw lists are brought up to
 * date there. The helpers reduce a mesh to its area and bounding box, or a draw list to its
 * visible triangles, so that results can be compared whatever their triangulation or patching.
 */
#include "support/engine/canvas_test.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/shadow.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

using test::MakeRect;
using test::MakeWidget;
using test::Near;
using testing::ElementsAre;
using MaskStep = CanvasBatch::MaskStep;

// Sums half the length of the cross product of two sides for each triangle. Overlapping pieces
// count twice, so they show up as too large an area.
float AreaOf(const UiMesh& mesh) {
  std::vector<UiVertex> stream;
  mesh.GetTriangleStream(stream);
  float area = 0;
  for (size_t i = 0; i < stream.size(); i += 3) {
    const Vector3 corner = stream[i].position;
    area += Magnitude(Cross(stream[i + 1].position - corner, stream[i + 2].position - corner)) / 2;
  }
  return area;
}

// Rounds to whole units, so that boxes can be compared exactly. A mesh without vertices gives an
// inverted box.
Rect BoxOf(const UiMesh& mesh) {
  Vector2 min{1e9f, 1e9f};
  Vector2 max = -min;
  for (const UiVertex& vertex : mesh.vertices()) {
    const Vector2 at{std::round(vertex.position.x), std::round(vertex.position.y)};
    min = {std::min(min.x, at.x), std::min(min.y, at.y)};
    max = {std::max(max.x, at.x), std::max(max.y, at.y)};
  }
  return Rect::MinMax(min, max);
}

class Canvases : public test::CanvasTest {
 protected:
  Image& Picture(const Component& parent, Texture& sheet, Rect area = {0, 0, 100, 100}) {
    auto& image = MakeWidget<Image>(parent, "picture", area);
    image.set_sprite(New<Sprite>(sheet, Rect{0, 0, 30, 30}, Vector4(10)));
    return image;
  }

  // The triangles with an area, in drawing order.
  std::vector<std::tuple<Vector3, Color32, Vector2>> Drawn() {
    const DrawList& list = canvas.draw_list();
    const std::span<const uint32_t> indices = list.indices();
    std::vector<std::tuple<Vector3, Color32, Vector2>> drawn;
    for (size_t i = 0; i < indices.size(); ++i) {
      // i / 3 * 3 is the first index of the triangle: for i = 7 it compares indices 6 and 7.
      // Triangles that start with the same vertex twice draw nothing, and counting them could make
      // a patched list differ from a rebuilt one.
      if (indices[i / 3 * 3] == indices[i / 3 * 3 + 1]) continue;
      const CanvasVertex& vertex = list.vertices()[indices[i]];
      drawn.emplace_back(vertex.position, vertex.color, vertex.uv);
    }
    return drawn;
  }

  Texture2D& atlas = New<Texture2D>(64, 64);
  Texture2D& other_atlas = New<Texture2D>(64, 64);
};

TEST_F(Canvases, RectanglesFollowTheirAnchorsAndSurviveANewParent) {
  auto& panel = *MakeRect(canvas, "panel", {100, 100, 200, 100}).GetComponent<RectTransform>();
  auto& bar = *MakeRect(panel, "bar", {}).GetComponent<RectTransform>();
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetOffsets({10, -30}, {-10, 0});
  panel.SetSizeWithCurrentAnchors(Axis::Horizontal, 400);
  // Widening about its middle makes the panel span 0 to 400. The bar hangs from its top edge: 400
  // - 20 wide, 30 high, with its lower left corner at (0 + 10, 200 - 30).
  EXPECT_EQ(bar.rect(), (Rect{-190, -15, 380, 30}));
  EXPECT_TRUE(Near(bar.GetWorldCorners()[0], {10, 170, 0}));

  bar.set_local_position({0, 0, 0});
  EXPECT_EQ(bar.anchored_position(), Vector2(0, -50));
  bar.SetParent(canvas.transform());
  EXPECT_TRUE(Near(bar.position(), {200, 150, 0}));
}

TEST_F(Canvases, TheScalerResizesTheRootAtOnceAndTextsAreRedrawnToSuit) {
  auto& label = MakeWidget<Text>(canvas, "label", {0, 0, 100, 100});
  label.set_text("a");
  RunFrames();
  const float glyph_width = label.mesh().vertices()[2].uv.x - label.mesh().vertices()[0].uv.x;

  Device::Get().screen_width = 2668;
  Device::Get().screen_height = 2250;
  auto& scaler = canvas.game_object().AddComponent<CanvasScaler>();
  // Matching the width scales by 2668 / 1334 = 2, which leaves 2250 / 2 = 1125 units of height.
  // Matching the height scales by 2250 / 750 = 3, so glyphs are redrawn larger and take more than
  // twice the width in their texture.
  EXPECT_EQ(canvas.rect_transform().rect().size(), Vector2(1334, 1125));
  scaler.set_match_width_or_height(1);
  EXPECT_EQ(canvas.rect_transform().rect().height, 750);
  RunFrames();
  EXPECT_GT(label.mesh().vertices()[2].uv.x - label.mesh().vertices()[0].uv.x, 2 * glyph_width);
}

TEST_F(Canvases, ACanvasGetsItsOwnRectangleBackWhenItIsNested) {
  GameObject& dialog = GameObject::Create();
  dialog.AddComponent<RectTransform>().set_size_delta({300, 200});
  auto& nested = dialog.AddComponent<Canvas>();
  // While it is a root, the canvas takes the width of the screen; the size set before has to be
  // kept for when it is nested.
  EXPECT_EQ(nested.rect_transform().rect().width, 1334);
  dialog.transform().SetParent(canvas.transform(), false);
  EXPECT_EQ(nested.rect_transform().rect().size(), Vector2(300, 200));
}

TEST_F(Canvases, AreDrawnByLayerThenOrderThenHierarchy) {
  const auto nested = [&](std::string name, int order) -> Canvas& {
    auto& made = MakeWidget<Canvas>(canvas, std::move(name), {});
    made.set_override_sorting(true);
    made.set_sorting_order(order);
    return made;
  };
  const auto order = [&] {
    RunFrames();
    std::string names;
    for (const Canvas* drawn : CanvasSystem::Get().drawn_canvases()) names += drawn->name()[0];
    return names;
  };
  Canvas& a = nested("a", 0);
  Canvas& b = nested("b", 0);
  Canvas& c = nested("c", -1);
  // C is the root canvas. The order of -1 puts c before it; a and b tie with it at 0 and follow in
  // hierarchy order.
  EXPECT_EQ(order(), "cCab");
  a.transform().SetAsLastSibling();
  c.set_sorting_layer_name("Top");
  // The layer outweighs the order, so c comes last despite its -1.
  EXPECT_EQ(order(), "Cbac");
  b.set_override_sorting(false);
  EXPECT_EQ(order(), "Cac");
  canvas.set_enabled(false);
  EXPECT_EQ(order(), "");
}

TEST_F(Canvases, OnlyAnotherTextureOrMaterialSplitsABatch) {
  Picture(canvas, atlas);
  MakeWidget<Text>(canvas, "label", {0, 0, 100, 100}).set_text("label");
  MakeWidget<Image>(canvas, "plain", {0, 0, 100, 100});
  Image& middle = Picture(canvas, atlas);
  Picture(canvas, atlas);
  const auto batches = [&] {
    RunFrames();
    return canvas.draw_list().batches().size();
  };
  EXPECT_EQ(batches(), 1u);
  middle.set_material(New<Material>("UI/Gray"));
  // What lies before and after the changed picture cannot be joined across it without altering the
  // drawing order.
  EXPECT_EQ(batches(), 3u);
  middle.set_material(nullptr);
  EXPECT_EQ(batches(), 1u);
  middle.set_sprite(New<Sprite>(other_atlas));
  EXPECT_EQ(batches(), 3u);
}

TEST_F(Canvases, PatchingGivesWhatRebuildingGives) {
  auto& group = MakeWidget<CanvasGroup>(canvas, "group", {0, 0, 300, 300});
  Image& first = Picture(group, atlas);
  auto& label = MakeWidget<Text>(group, "label", {0, 0, 300, 100});
  Image& last = Picture(canvas, atlas);
  // The changes build on one another, so their order matters. The text shrinks and grows to vary
  // the size of its mesh within the list. Destroying the group takes just that component, which
  // brings back full opacity.
  const base::Action changes[] = {
      [&] { label.set_text("12345"); },
      [&] { label.set_text("1"); },
      [&] { label.set_text("1234567"); },
      [&] { group.set_alpha(0.5f); },
      [&] {
        group.transform().set_local_position({7, 7, 0});
      },
      [&] {
        group.transform().set_local_position({9, 9, 0});
      },
      [&] { first.set_image_type(ImageType::Sliced); },
      [&] {
        first.rect_transform().set_size_delta({50, 50});
      },
      [&] { last.transform().SetParent(group.transform()); },
      [&] { first.transform().SetAsLastSibling(); },
      [&] { label.game_object().AddComponent<Shadow>(); },
      [&] { label.set_enabled(false); },
      [&] { DestroyImmediate(last.game_object()); },
      [&] { DestroyImmediate(group); },
  };
  RunFrames();
  for (const base::Action& change : changes) {
    SCOPED_TRACE(&change - changes);
    const auto before = Drawn();
    change();
    RunFrames();
    const auto patched = Drawn();
    // A change that altered nothing would make the comparison below worthless.
    EXPECT_FALSE(patched == before);
    // Switching the canvas off and on makes it build its list afresh.
    canvas.game_object().SetActive(false);
    canvas.game_object().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Drawn() == patched);
  }
}

TEST_F(Canvases, OnlyWhatChangedIsBuiltAndReported) {
  Picture(canvas, atlas);
  Image& changing = Picture(canvas, atlas);
  Picture(canvas, atlas);
  RunFrames();
  const DrawList& list = canvas.draw_list();
  const uint64_t version = list.version();
  const int64_t built = CanvasSystem::Get().meshes_built();
  RunFrames(3);
  changing.set_color(kBlack);
  RunFrames(3);
  // Six frames and one new colour give one new version and one mesh: idle frames build nothing.
  // Vertices 4 to 8 are the second picture's, as a plain picture has four.
  EXPECT_EQ(list.version(), version + 1);
  EXPECT_EQ(CanvasSystem::Get().meshes_built(), built + 1);
  EXPECT_EQ(list.changed_vertices().begin, 4u);
  EXPECT_EQ(list.changed_vertices().end, 8u);
}

TEST_F(Canvases, MasksNestAsClipsAndStencilSteps) {
  const Vector2 corner = canvas.rect_transform().rect().min();
  auto& outer = MakeWidget<RectMask>(canvas, "outer", {0, 0, 100, 100});
  auto& inner = MakeWidget<RectMask>(outer, "inner", {50, 50, 100, 100});
  Image& shape = Picture(inner, atlas);
  shape.game_object().AddComponent<Mask>().set_show_mask_graphic(false);
  Picture(shape, atlas);
  Picture(canvas, atlas);
  RunFrames();

  std::vector<std::tuple<MaskStep, int, bool, bool>> states;
  for (const CanvasBatch& batch : canvas.draw_list().batches()) {
    states.emplace_back(batch.mask_step, batch.mask_depth, batch.writes_color, !!batch.clip);
  }
  // The hidden shape is drawn twice, to enter and to leave the mask, without writing colour; its
  // child comes in between at depth 1. The last picture lies outside both masks and has no clip.
  EXPECT_THAT(states, ElementsAre(std::tuple(MaskStep::kEnter, 0, false, true),
                                  std::tuple(MaskStep::kNone, 1, true, true),
                                  std::tuple(MaskStep::kLeave, 1, false, true),
                                  std::tuple(MaskStep::kNone, 0, true, false)));
  // The clip is where the two rectangles overlap, so it follows the inner one's left edge while
  // the outer one still ends it at 100. The second round moves a clip already in use.
  for (const float x : {60.0f, 70.0f}) {
    inner.rect_transform().SetOffsets({x, 50}, {200, 200});
    RunFrames();
    EXPECT_EQ(canvas.draw_list().batches()[1].clip,
              Rect::MinMax(corner + Vector2(x, 50), corner + Vector2(100, 100)));
  }
}

TEST_F(Canvases, FillsCoverTheirShareFromTheirOrigin) {
  // The picture spans -50 to 50 both ways. Radial360 from origin 2 clockwise at 0.25 sweeps the
  // upper right quarter, area 2500. Radial90 at 0.5 has the whole picture as its box, so there the
  // area alone shows the fill.
  const struct {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Rect box;
  } cases[] = {
      {FillMethod::Horizontal, 0, true, 0.25f, {-50, -50, 25, 100}},
      {FillMethod::Vertical, 1, true, 0.25f, {-50, 25, 100, 25}},
      {FillMethod::Radial360, 2, true, 0.25f, {0, 0, 50, 50}},
      {FillMethod::Radial360, 0, true, 0.5f, {-50, -50, 50, 100}},
      {FillMethod::Radial360, 1, false, 0.5f, {-50, 0, 100, 50}},
      {FillMethod::Radial180, 0, true, 0.5f, {-50, -50, 50, 100}},
      {FillMethod::Radial180, 1, true, 0.5f, {-50, 0, 100, 50}},
      {FillMethod::Radial90, 2, true, 0.5f, {-50, -50, 100, 100}},
  };
  Image& image = Picture(canvas, atlas);
  image.set_image_type(ImageType::Filled);
  for (const auto& fill : cases) {
    SCOPED_TRACE(&fill - cases);
    image.set_fill_method(fill.method);
    image.set_fill_origin(fill.origin);
    image.set_fill_clockwise(fill.clockwise);
    image.set_fill_amount(fill.amount);
    RunFrames();
    EXPECT_NEAR(AreaOf(image.mesh()), 10000 * fill.amount, 1);
    EXPECT_EQ(BoxOf(image.mesh()), fill.box);
  }
}

TEST_F(Canvases, SlicesKeepTheirBordersAndTilesTheirSize) {
  // Borders of 10 take 20 of each side. Tiling 45 by 30 leaves 25 by 10 for the centre: three
  // columns, the last one cut, plus two borders, times three rows, is 15. With tiles of 10 the
  // last case would need 1202 by 1202 quads; larger tiles keep it to 4 * 122 * 122 = 59536
  // vertices.
  const struct {
    ImageType type;
    Vector2 size;
    size_t quads;
  } cases[] = {
      {ImageType::Sliced, {100, 50}, 9},
      {ImageType::Sliced, {12, 50}, 6},  // narrower than its borders
      {ImageType::Tiled, {45, 30}, 15},
      {ImageType::Tiled, {12020, 12020}, 122 * 122},
  };
  Image& image = Picture(canvas, atlas);
  for (const auto& [type, size, quads] : cases) {
    image.set_image_type(type);
    image.rect_transform().set_size_delta(size);
    RunFrames();
    EXPECT_EQ(image.mesh().vertices().size(), 4 * quads);
    EXPECT_NEAR(AreaOf(image.mesh()) / (size.x * size.y), 1, 1e-3f);
  }
}

TEST_F(Canvases, AnOutlineGoesBehindTheGraphicAndStopsAtTheVertexLimit) {
  auto& image = MakeWidget<RawImage>(canvas, "image", {0, 0, 100, 100});
  image.set_color(kWhite.WithAlpha(0.5f));
  image.game_object().AddComponent<Outline>().set_effect_distance({2, 3});
  RunFrames();
  EXPECT_EQ(BoxOf(image.mesh()), (Rect{-52, -53, 104, 106}));
  // The copies come first and so lie behind the graphic; their alpha is half of its own.
  EXPECT_EQ(image.mesh().vertices().front().color, (Color32{0, 0, 0, 64}));
  EXPECT_EQ(image.mesh().vertices().back().color, (Color32{255, 255, 255, 128}));

  for (int i = 0; i < 5; ++i) image.game_object().AddComponent<Outline>();
  RunFrames();
  // An outline adds four copies, so it multiplies the vertices by 5. Five outlines give 6 * 3125 =
  // 18750; the sixth would give 93750, over the limit, and is left out.
  EXPECT_EQ(image.mesh().vertices().size(), 6u * 5 * 5 * 5 * 5 * 5);
  ExpectLogged("65000 vertices");
}

}  // namespace
}  // namespace engine
