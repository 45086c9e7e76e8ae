/*
 * Opens small widget templates and checks what decorating components do to a mesh, a transform or
 * the log. Tests change widgets from Lua, let frames pass, then read the result. The 100 by 50
 * rectangle has its corners at ±50 and ±25, from which the expected positions follow.
 */
#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/render/particles/particle_system_renderer.h"
#include "support/assets/widget_test.h"
#include "ui/core/ui_root.h"
#include "ui/effects/c_particle_graphic.h"
#include "ui/effects/gradient.h"

namespace tz {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using test::Node;

constexpr engine::Rect kArea{100, 100, 100, 50};

class DecorationTest : public test::WidgetTest {
 protected:
  // Runs frames first, because a change reaches the mesh with a redraw. Read the span before
  // further frames rebuild the mesh.
  std::span<const engine::UiVertex> VerticesOf(const char* name) {
    RunFrames();
    return Find<engine::Graphic>(name).mesh().vertices();
  }

  std::string LogOf(const std::string& source) {
    RunLua(source);
    return TakeLog();
  }
};

TEST_F(DecorationTest, SkewMovesEachCornerByItsOwnOffset) {
  Open({Node("sprite", kArea, R"({"type": "UISkewSprite", "offsetRightTop": [20, 0, 0]})"),
        Node("texture", kArea, R"({"type": "UISkewTexture", "showWhiteSource": true})")});
  EXPECT_TRUE(VerticesOf("sprite").empty());
  RunLua("sprite.showWhiteSource = true  texture.OffsetLeftTop = Engine.Vector3(0, 5, 0)");
  // Corners run left bottom, left top, right top, right bottom. The sprite's right top (50, 25)
  // moves by 20 to (70, 25) while its neighbour stays; the texture's left top rises by 5 to (-50,
  // 30).
  EXPECT_EQ(VerticesOf("sprite")[2].position, Vector3(70, 25, 0));
  EXPECT_EQ(VerticesOf("sprite")[3].position, Vector3(50, -25, 0));
  EXPECT_EQ(VerticesOf("texture")[1].position, Vector3(-50, 30, 0));
}

TEST_F(DecorationTest, OutlinePassesStopAtTheLastThatFits) {
  // The empty mesh stays at 0 vertices, so the vertex limit cannot stop its passes; running all
  // 2000000000 of them would hang the test.
  Open({Node("box", kArea, R"({"type": "Image"}, {"type": "COutline", "pxNum": 0})"),
        Node("empty", kArea, R"({"type": "CSprite"}, {"type": "COutline", "pxNum": 2000000000})")});
  EXPECT_EQ(VerticesOf("box").size(), 4u);
  RunLua("box.pxNum = 2");
  // The quad's 6 triangle vertices grow fivefold with each pass: 6 × 5 × 5 = 150.
  EXPECT_EQ(VerticesOf("box").size(), 150u);
  EXPECT_EQ(VerticesOf("box")[0].position, Vector3(-48, -27, 0));
  RunLua("box.pxNum = 9");
  // Five passes give 18750 vertices; a sixth would give 93750, past the limit of 65000, so the
  // rest are dropped with a warning.
  EXPECT_EQ(VerticesOf("box").size(), 6u * 5 * 5 * 5 * 5 * 5);
  ExpectLogged("65000");
}

TEST_F(DecorationTest, AGradientSpansAllLinesOfAText) {
  Open({Node("text", kArea, R"({"type": "CLabel", "text": "国\n国"}, {"type": "Gradient"})"),
        Node("flat", {0, 0, 100, 0}, R"({"type": "Image"}, {"type": "Gradient"})")});
  RunLua("text.TopColor = Engine.Color(1, 0, 0, 1)");
  const auto vertices = VerticesOf("text");
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[1].color, Color32(255, 0, 0, 255));
  // Vertex 0 is at the bottom of the first line and vertex 5 at the top of the second, so the red
  // fades on across lines rather than starting again.
  EXPECT_GT(vertices[0].color.r, vertices[5].color.r);
  EXPECT_EQ(vertices[4].color, Color32(0, 0, 0, 255));

  std::array<engine::UiVertex, 2> level;
  Find<Gradient>("flat").ApplyGradient(level);
  EXPECT_EQ(level[1].color, Color32(0, 0, 0, 255));
}

class ImageLabelTest : public DecorationTest {
 protected:
  ImageLabelTest() {
    const std::string atlas =
        AddAtlas("Fonts", "Digits", {{"w10", 10, 20}, {"w20", 20, 20}, {"w30", 30, 20}});
    Open({Node("font", {},
               fmt::format(R"({{"type": "CFont", "atlas": "{}",
                   "keyList": ["10", "1", "0", "万"], "valueList": ["w10", "w20", "w30", "w10"]}})",
                           atlas)),
          Node("emoji", {}, R"({"type": "CEmoji", "keyList": ["smile", "bad", "worse", "none"],
                   "valueList": ["s_#8", "b_", "w_#8#9"]})"),
          Node("label", kArea, R"({"type": "CImageLabel", "_font": "../font", "_text": "1"})")});
    // Logs the length, then the centre of each visible symbol. A label keeps symbols it no longer
    // needs as disabled children, which are skipped here.
    RunLua(R"(
      function row(of)
        local centers = {}
        for i = 0, of.transform.childCount - 1 do
          local symbol = of.transform:GetChild(i)
          if symbol:GetComponent(CSprite).enabled then centers[#centers + 1] = symbol.anchoredPosition.x end
        end
        log(of.totalLength .. ':', table.unpack(centers))
      end)");
  }
};

TEST_F(ImageLabelTest, LaysOutEachAlignment) {
  // In the second step widths of 20, 30 and 20 with two spaces of 2 make 74; the line break draws
  // nothing. The centres are 10, 20 + 2 + 15 = 37, and 64. Centring in 100 adds 13, aligning right
  // 26. Changing Space alone moves the symbols but leaves the length, so the start stays at 26.
  // For '万0' the first centre is 60 plus half the last width, 75. With no symbol the length is (0
  // - 1) × 3 = -3.
  const std::pair<const char*, const char*> kSteps[] = {
      {"", "20.0: 10"},
      {"label.Space = 2  label.Text = '1\\n01'", "74.0: 10 37 64"},
      {"label.Align = CImageLabel.AlignType.Center", "74.0: 23 50 77"},
      {"label.Align = CImageLabel.AlignType.Right", "74.0: 36 63 90"},
      {"label.Space = 0", "74.0: 36 61 86"},
      {"label.Text = '万0'", "40.0: 75 95"},  // by the last symbol's width
      {"label.Text = '10'", "40.0: 75 95"},   // the key 10, then the key 0
      {"label.Space = 3  label.Text = '?'", "-3.0:"},
  };
  for (const auto& [source, expected] : kSteps) {
    EXPECT_EQ(LogOf(std::string(source) + "  row(label)"), expected) << source;
  }
  EXPECT_EQ(Find("label").transform().child_count(), 3);
}

// The copy brings the child symbol of '1' with it; if that were not reused, row would list a third
// centre beside 15 and 45.
TEST_F(ImageLabelTest, ACopyReusesTheSymbolsThatCameWithIt) {
  EXPECT_EQ(
      LogOf(
          "local copy = Engine.Object.Instantiate(label)  copy.Text = '00'  row(copy)  row(label)"),
      "60.0: 15 45, 20.0: 10");
}

TEST_F(ImageLabelTest, AFontToleratesMissingValues) {
  // MatchSymbol takes a start and an exclusive end, counted in characters: 1 to 3 of '万10' is
  // '10', 1 to 2 is '1'. The end may lie past the text, and a key added twice keeps its first
  // value.
  RunLua(R"(
    assert(font:MatchSymbol('万10', 1, 3) == 'w10' and font:MatchSymbol('万10', 1, 2) == 'w20')
    font.valueList = {'w10'}
    font:RemoveSymbol('万')
    font:AddSymbol('+', 'w30')
    font:AddSymbol('+', 'w10')
    assert(font:MatchSymbol('1', 0, 1) == nil and font:MatchSymbol('+', 0, 1) == 'w30')
    font:RenameSymbol('+', '-')
    font:ChangeSymbol('-', 'w20')
    assert(font:MatchSymbol('-', 0, 99) == 'w20')
    font:OnDestroy()
    Engine.Object.DestroyImmediate(font))");
}

TEST_F(ImageLabelTest, EmojiRecordsAreKeptAndMalformedOnesWarn) {
  // The record handed out for 'smile' is unchanged by ChangeEmoji. 'bad' has no '#' and 'worse'
  // has two, hence two warnings; 'none' has a key without a value and 'unknown' has no key, and
  // neither adds a warning.
  RunLua(R"(
    local smile = emoji:GetEmoji('smile')
    emoji:ChangeEmoji('smile', 'other', 1)
    emoji:AddEmoji('new', 'n_', 12)
    assert(emoji:GetEmoji('smile') == smile and smile.prefix == 's_' and smile.fps == 8)
    assert(emoji:GetEmoji('new').fps == 12)
    for _, name in ipairs{'bad', 'worse', 'none', 'unknown'} do assert(not emoji:GetEmoji(name)) end)");
  ExpectLogged("not prefix#fps", 2);
}

TEST_F(DecorationTest, AFontWarnsOnceOfEachEntryThatItCannotDraw) {
  const std::string atlas = AddAtlas("Fonts", "Digits", {{"w10", 10, 20}, {"w30", 30, 20}});
  Open({Node("font", {},
             fmt::format(R"({{"type": "CFont", "atlas": "{}",
                 "keyList": ["1", "2", "3"], "valueList": ["w10", "w20"]}})",
                         atlas)),
        Node("label", kArea, R"({"type": "CImageLabel", "_font": "../font", "_text": "12"})")});
  ExpectLogged(R"(the image font "font" has 3 keys but 2 sprite names, none for the key "3")");
  ExpectLogged(
      R"(the image font "font" draws the key "2" with the sprite "w20", which its atlas "Digits" lacks)");

  RunLua("label.Text = '21'  label:RefreshLabel()");
  RunLua("font.valueList = {'w10', 'w30', 'w30', 'w30'}  label.Text = '3'");
  ExpectLogged(
      R"(the image font "font" has 3 keys but 4 sprite names, no key for the sprite "w30")");
  RunLua("font.atlas = nil  label:RefreshLabel()");
  ExpectLogged(R"(the image font "font" has no atlas)");
}

TEST_F(DecorationTest, AnimationShowsTheSecondFrameFirstAndStopsOnTheLast) {
  const std::string atlas =
      AddAtlas("Fx", "Fx", {{"run2", 3, 1}, {"run0", 1, 1}, {"idle", 9, 1}, {"run10", 2, 1}});
  Open({Node("runner", kArea,
             fmt::format(R"({{"type": "CSprite", "Atlas": "{}"}},
             {{"type": "CSpriteAnimation", "_mPrefix": "run", "_mFps": 10}})",
                         atlas))});
  RunLua(
      "local sprite = runner:GetComponent(CSprite)  sprite:AddNativeSize(function() "
      "log(sprite.SpriteName) end)");
  RunSeconds(0.43f);
  // Frames sort as text: run0, run10, run2. At 10 a second, 0.43 seconds make four steps, starting
  // from run0, so run10 is reported first.
  EXPECT_EQ(LogOf("runner.Loop = false"), "run10, run2, run0, run10");
  RunSeconds(1);
  EXPECT_EQ(LogOf("log(runner.IsPlaying)  runner.NamePrefix = 'idle'"), "run2, false, idle");
}

class EffectTest : public DecorationTest {
 protected:
  // particle_fields follows a comma inside the ParticleSystem object, so it cannot be empty. The
  // one particle does not move, so its quad depends on size and rotation alone.
  void OpenEffect(const std::string& particle_fields = R"("startRotation": 0)") {
    content.Asset("Effect/dot.png", test::Png(8, 4));
    content.Asset("Effect/spark.material.json",
                  R"({"shader": "Particles/Additive", "_MainTex": "Effect/dot.png"})");
    Open({Node("effect", kArea, R"({"type": "CEffect"})",
               {Node("sparks", {},
                     fmt::format(R"(
                   {{"type": "ParticleSystem", "rateOverTime": 0, "bursts": [{{"time": 0.1, "count": 1}}],
                     "startSpeed": 0, "startSize": 0.08, "startLifetime": 2, {}}},
                   {{"type": "ParticleSystemRenderer", "sharedMaterial": "Effect/spark.material.json"}})",
                                 particle_fields))})});
  }

  engine::Renderer& renderer() { return Find<engine::Renderer>("sparks"); }
};

TEST_F(EffectTest, FollowsItsCanvasAndShrinksAtMostOnce) {
  engine::Device::Get().screen_width = 1280;
  engine::Device::Get().screen_height = 800;
  OpenEffect();
  for (const int order : {3, -1, 7}) {
    root.set_sorting_order(order);
    RunFrames();
    EXPECT_EQ(renderer().sorting_order(), order + 1);
    // 1280 / 800 is 1.6. The scale is the same in each round; applied again with each new order,
    // it would keep shrinking.
    EXPECT_FLOAT_EQ(renderer().transform().local_scale().x, 1.6f / UIRoot::STANDARD_RATE);
  }
  EXPECT_FALSE(Find<engine::Graphic>("effect").raycast_target());
}

TEST_F(EffectTest, DrawsParticlesAsAMeshAndHandsThemBack) {
  OpenEffect(R"("textureSheetAnimation": {"enabled": true, "numTilesX": 4, "numTilesY": 2})");
  const engine::Material& shared = *renderer().shared_material();
  // A second Show(true) must not scale the system again, and stopped game time must not hold back
  // the particle due after 0.1 seconds.
  RunLua("effect:Show(true)  effect:Show(true)  Engine.Time.timeScale = 0");
  RunFrames(70);
  const auto quad = VerticesOf("sparks");
  ASSERT_EQ(quad.size(), 4u);
  // Size 0.08 is drawn 30 wide, 375 times as large, so the corner lies at 15. Of the 4 by 2 tiles
  // the top left one is shown: u from 0 to 0.25, v from 0.5 to 1.
  EXPECT_TRUE(test::Near(quad[2].position, {15, 15, 0}));
  EXPECT_EQ(quad[0].uv, Vector2(0, 0.5f));
  EXPECT_EQ(quad[2].uv, Vector2(0.25f, 1));

  const CParticleGraphic& graphic = Find<CParticleGraphic>("sparks");
  EXPECT_EQ(graphic.main_texture(), shared.main_texture());
  EXPECT_EQ(graphic.material()->shader().name, "UI/Particles/Additive");
  EXPECT_EQ(shared.shader().name, "Particles/Additive");
  EXPECT_EQ(renderer().shared_material()->shader().name, "UI/Particles/Hidden");

  RunLua("effect:Show(false)");
  EXPECT_FALSE(Find("sparks").GetComponent<CParticleGraphic>());
  EXPECT_FLOAT_EQ(Find<engine::ParticleSystem>("sparks").start_size(), 0.08f);
  EXPECT_EQ(renderer().shared_material()->shader().name, "UI/Particles/Additive");
}

TEST_F(EffectTest, TurnsParticlesClockwise) {
  OpenEffect(R"("startRotation": 0.12)");  // 45 degrees, once scaled like the lengths
  RunLua("effect:Show(true)");
  RunFrames(10);
  // 0.12 × 375 = 45 degrees. Turned clockwise, the corner (15, 15) lands on the x axis; turned the
  // other way it would land on the y axis.
  EXPECT_TRUE(test::Near(VerticesOf("sparks")[2].position, {15 * std::sqrt(2.0f), 0, 0}, 0.01f));
}

TEST_F(EffectTest, AParticleGraphicWithoutASystemDisablesItselfAndResetsNothing) {
  Open({Node("effect", kArea, R"({"type": "CEffect"})",
             {Node("lonely", {}, R"({"type": "CParticleGraphic"})")})});
  RunLua("assert(not lonely.enabled)  effect:Show(false)  assert(not lonely:IsAlive())");
}

TEST_F(DecorationTest, TiltNeedsBothAxesAndRecentresAtItsLimit) {
  engine::Device& device = engine::Device::Get();
  device.acceleration = {0.1f, -0.2f, 0};
  // The picture is 20 wider than 1334, and half of that, 10, is the limit in x.
  content.Asset("UI/Textures/sky.png", test::Png(1334 + 20, 1));
  Open({Node("sky", kArea, R"({"type": "CTexture", "Path": "sky"}, {"type": "SpriteGravity"})")});
  FinishLoading();
  RunFrames();
  EXPECT_EQ(LogOf("log(sky.maxOffsetX, sky.maxOffsetY, Vek.TZ.SpriteGravity.XXIndex)"), "10 50 1");

  const Vector3 rest = Find("sky").transform().local_position();
  // Offsets are ten times the tilt from the start, (0.1, -0.2), with y reversed. Row one changes x
  // alone and moves nothing. Row two differs by 0.2 and 0.3, giving (2, 3). In row three x would
  // reach 14, past 10, so it stays at 2 and 1.5 becomes its new centre, while y goes to 4. Row
  // four is 0.1 from that centre, giving 1, with y back at 0.
  const std::pair<Vector2, Vector2> kTiltAndOffset[] = {{{0.3f, -0.2f}, {0, 0}},
                                                        {{0.3f, -0.5f}, {2, 3}},
                                                        {{1.5f, -0.6f}, {2, 4}},
                                                        {{1.6f, -0.2f}, {1, 0}}};
  for (const auto& [tilt, offset] : kTiltAndOffset) {
    device.acceleration = {tilt, 0};
    RunFrames();
    EXPECT_TRUE(test::Near(Find("sky").transform().local_position() - rest, {offset, 0}, 0.001f));
  }
}

}  // namespace
}  // namespace tz
