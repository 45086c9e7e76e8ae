/*
 * Checks labels, sprites and textures while Lua changes their text, paths and visibility, above
 * all with loads under way: a late result must not replace a newer choice. References reads the
 * pool's count for a bundle, and FinishLoading lets pending loads end, so a log taken before it
 * shows the state in between. The last tests cover pictures from an HTTP server and a model drawn
 * by its own camera.
 */
#include "assets/registry/res_pool.h"
#include "support/assets/widget_test.h"
#include "support/engine/http_server.h"
#include "ui/controls/c_render_texture.h"
#include "ui/controls/c_sprite.h"
#include "ui/text/c_label.h"

namespace tz {
namespace {

using test::Node;

constexpr engine::Rect kArea{100, 100, 100, 100};

// A bundle that is not in the pool counts as 0, the same as one with no references left.
int References(std::string_view bundle) {
  const auto record = ResPool::Instance().GetPoolRes(bundle);
  return record ? record->GetRefCount() : 0;
}

using LabelTest = test::WidgetTest;

TEST_F(LabelTest, TheHookSeesTheTemplatesTextAndSizeChangesGiveTheRectangle) {
  // Set before Open, because the hook runs while the template's label awakes.
  RunLua("CLabel.SetAwakeCallback(function(label) label.text = label.text .. '!' end)");
  Open({Node("label", kArea, R"({"type": "CLabel", "text": "你好"})")});
  RunLua(R"(
    assert(label.text == '你好!')
    label:AddSizeChange(function(size) log(size.x, size.y) end)
    label.text = 'a text far wider than the rectangle'
    label.Alpha = 0 / 0
    label.Alpha = 1
    label.Width = 100
    label.Width = 40)");
  // Of five assignments two are reported, both with the rectangle: the long text does not widen
  // it.
  EXPECT_EQ(TakeLog(), "100 100, 40 100");
}

TEST_F(LabelTest, UnseenWidgetsLetThePointerThroughOnlyWhenAskedTo) {
  Open({Node("back", kArea, R"({"type": "CBoxCollider"})"),
        Node("label", kArea, R"({"type": "CLabel"})"),
        Node("sprite", kArea, R"({"type": "CSprite"})"),
        Node("texture", kArea, R"({"type": "CTexture"})")});
  RunLua(R"(
    for _, widget in ipairs{back, label, sprite, texture} do
      UIEventListener.AddMouseDown(widget.gameObject, logs(widget.name))
    end
    texture.Alpha, label.Alpha = 0, 0
    GameUIUtil.SetGroupAlpha(sprite.gameObject, 0))");
  // The widgets lie on one another, the texture on top and the collider at the back. Each click
  // reaches the topmost one that still takes it, and the flag then lets the next click through to
  // the one below.
  for (const std::string name : {"texture", "sprite", "label"}) {
    driver.Click({150, 150});
    RunLua(name + ".raycastConsiderAlpha = true");
  }
  driver.Click({150, 150});
  EXPECT_EQ(TakeLog(), "texture, sprite, label, back");
}

class SpriteTest : public test::WidgetTest {
 protected:
  void OpenSprite(const std::string& fields) {
    // Two sprites here are called "sword"; looking up the name finds the first, 20 by 30.
    AddAtlas("Bag", "Items", {{"sword", 20, 30}, {"shield", 40, 50}, {"sword", 1, 1}});
    AddAtlas("Shop", "Goods", {{"sword", 60, 70}});
    Open({Node("sprite", kArea, R"({"type": "CSprite", "autoSnap": true, )" + fields + "}")});
    FinishLoading();
    RunFrames();
  }

  CSprite& sprite() { return Find<CSprite>("sprite"); }

  static constexpr char kItems[] =
      R"("Atlas": "UI/Bag/Prefabs/Items.template.json", "SpriteName": "sword")";
  static constexpr char kGoodsBundle[] = "ui/shop/prefabs/goods.ab";
};

TEST_F(SpriteTest, APathLoadsItsAtlasOnceAndKeepsIt) {
  OpenSprite(R"("Path": "Bag.Items.sword")");
  EXPECT_EQ(sprite().size(), engine::Vector2(20, 30));
  RunLua(R"(
    sprite:AddNativeSize(function(size) log(size.x, size.y) end)
    sprite.Path = 'Bag.Items.shield'
    sprite.Path = 'Shop.Goods.sword')");
  EXPECT_EQ(TakeLog(), "40 50, 20 30");  // the old atlas's sword, until the new one is there
  FinishLoading();
  EXPECT_EQ(TakeLog(), "60 70");
  // The first atlas stays referenced after the path has moved on, so going back to it below needs
  // no wait for a load.
  EXPECT_EQ(References("ui/bag/prefabs/items.ab"), 1);

  RunLua("sprite.Path = 'Bag.Items'");
  EXPECT_EQ(TakeLog(), "20 30");
  engine::DestroyImmediate(Find("sprite"));
  EXPECT_EQ(References(kGoodsBundle), 1);
}

TEST_F(SpriteTest, ASlowAtlasDoesNotOverwriteALaterPath) {
  OpenSprite(kItems);
  // Both paths are set before Goods has loaded; when it arrives it is no longer wanted, so it is
  // dropped and its count stays 0.
  RunLua("sprite.Path = 'Shop.Goods.sword'  sprite.Path = 'Bag.Items.shield'");
  FinishLoading();
  RunLua("assert(sprite.Atlas.name == 'Items' and sprite.sprite.name == 'shield')");
  EXPECT_EQ(References(kGoodsBundle), 0);
}

TEST_F(SpriteTest, AnAtlasForADestroyedSpriteTakesNoReference) {
  OpenSprite(kItems);
  RunLua("sprite.Path = 'Shop.Goods.sword'  Engine.Object.DestroyImmediate(sprite)");
  FinishLoading();
  EXPECT_EQ(References(kGoodsBundle), 0);
}

TEST_F(SpriteTest, DrawsNothingWithoutASpriteUnlessItShowsWhite) {
  OpenSprite(kItems);
  const auto vertices_after = [&](const char* source) {
    RunLua(source);
    RunFrames();
    return sprite().mesh().vertices().size();
  };
  // A path without an atlas leaves the previous sprite in place, so its quad is still drawn.
  EXPECT_EQ(vertices_after("sprite.Path = 'nodot'"), 4u);
  ExpectLogged("\"nodot\" of the sprite \"sprite\" names no atlas");
  EXPECT_EQ(vertices_after("sprite.SpriteName = 'missing'"), 0u);
  EXPECT_EQ(vertices_after("sprite.SpriteName = 'shield'"), 4u);
  EXPECT_EQ(
      vertices_after("sprite.Path = nil  assert(sprite.Path == '' and not sprite.SpriteName)"), 0u);
  EXPECT_EQ(vertices_after("sprite.SpriteName = 'shield'  sprite.Atlas = nil"), 0u);
  EXPECT_EQ(vertices_after("sprite.showWhiteSource = true"), 4u);
}

TEST_F(SpriteTest, AnAtlasRefreshesItsSpritesAndSurvivesItsDestroyStepTwice) {
  OpenSprite(kItems);
  // The list counts from 0, so index 2 is the second "sword", 1 by 1, hence the width of 1. The
  // copy shares the sheet, and destroying the copy must leave the sheet alive; the original's own
  // destroy step ends it and must bear a second run.
  RunLua(R"(
    local atlas, sheet = sprite.Atlas, sprite.Atlas.mainTexture
    atlas.spriteList = {atlas.spriteList[2]}
    atlas:MarkAsChanged()
    assert(sprite.Width == 1 and atlas:GetSprite(nil) == nil)

    Engine.Object.DestroyImmediate(Engine.Object.Instantiate(atlas.gameObject))
    assert(sheet:IsAlive())
    atlas:OnDestroy()
    atlas:OnDestroy()
    assert(not sheet:IsAlive() and atlas.spriteList.Count == 0))");
  RunFrames();
}

class TextureTest : public test::WidgetTest {
 protected:
  TextureTest() {
    content.Asset("UI/Textures/a.png", test::Png(8, 4)).Asset("UI/Textures/b.png", test::Png(6, 2));
    Open({Node("picture", kArea, R"({"type": "CTexture"})")});
    RunLua("picture:SetLoadCompleteBack(function(item) log(item.resName, picture.Width) end)");
  }

  // The references to a, then to b, once the source has run and its loads have ended.
  std::pair<int, int> ReferencesAfter(const char* source) {
    RunLua(source);
    FinishLoading();
    return {References("ui/textures/a.ab"), References("ui/textures/b.ab")};
  }
};

TEST_F(TextureTest, HoldsOneReferenceAndOnlyWhileItIsShowing) {
  using Counts = std::pair<int, int>;
  EXPECT_EQ(ReferencesAfter("picture.Path = 'a'  picture.Path = 'b'  picture.Path = 'b'"),
            Counts(0, 1));
  // The report for a comes while the width is still 100: b had been asked for by then, so a is not
  // shown. The repeated 'b' adds no report and no reference.
  EXPECT_EQ(TakeLog(), "a 100, b 6");
  EXPECT_EQ(ReferencesAfter("picture.gameObject:SetActive(false)  picture.Path = 'a'"),
            Counts(0, 0));
  EXPECT_EQ(ReferencesAfter("picture.gameObject:SetActive(true)"), Counts(1, 0));
  // The first report is from the load while inactive, with b's width of 6 still in place and no
  // reference held; the second is from activation.
  EXPECT_EQ(TakeLog(), "a 6, a 8");
  EXPECT_EQ(ReferencesAfter("picture.Path = ''  assert(picture.texture == nil)"), Counts(0, 0));
  // A disabled component on an active object still holds its reference, unlike one on an inactive
  // object.
  EXPECT_EQ(ReferencesAfter("picture.enabled = false  picture.Path = 'a'"), Counts(1, 0));
  EXPECT_EQ(ReferencesAfter("Engine.Object.DestroyImmediate(picture)"), Counts(0, 0));
}

TEST_F(TextureTest, ALoadForADestroyedWidgetIsDropped) {
  EXPECT_EQ(ReferencesAfter("picture.Path = 'a'  Engine.Object.DestroyImmediate(picture)").first,
            0);
  EXPECT_EQ(TakeLog(), "");
}

using WebTextureTest = test::WidgetTest;

TEST_F(WebTextureTest, ShowsOnlyTheLatestPathAndNothingForAFailure) {
  using Reply = test::HttpServer::Reply;
  test::HttpServer server;
  server.Serve("/slow", Reply{.body = test::Png(8, 8), .then = Reply::Then::kStall});
  server.Serve("/quick", Reply{.body = test::Png(4, 4)});
  server.Serve("/text", Reply{.body = "no picture"});
  Open({Node("picture", kArea, R"({"type": "CWTexture"})")});
  SetGlobal("url", server.Url());
  const auto next_report = [&](const char* source) {
    RunLua(source);
    std::string report;
    // TakeLog empties the log, so the condition has to keep what it took.
    EXPECT_TRUE(RunUntil([&] { return !(report = TakeLog()).empty(); }));
    return report;
  };

  RunLua(R"(
    picture:SetLoadCompleteBack(function(texture)
      log(texture ~= nil, texture == picture.texture, picture.Width)
    end))");
  EXPECT_EQ(next_report("picture.Path = url .. '/slow'  picture.Path = url .. '/quick'"),
            "true true 4");
  server.Resume();
  // The slow picture is reported when it arrives at last, but it is not the one shown, and the
  // width stays 4.
  EXPECT_EQ(next_report(""), "true false 4");
  // After a failure both the reported texture and the picture's own are nil, so they compare
  // equal.
  EXPECT_EQ(next_report("picture.Path = url .. '/missing'"), "false true 4");
  EXPECT_EQ(next_report(R"(
    picture.gameObject:SetActive(false)
    picture.Path = url .. '/text'
    picture.gameObject:SetActive(true))"),
            "false true 4");
  ExpectLogged("no picture from", 2);
}

using RenderTextureTest = test::WidgetTest;

TEST_F(RenderTextureTest, ShowsAndTurnsTheModelAndReusesItsCamera) {
  // The model has to exist before the view opens, which puts it under the camera.
  engine::Transform& model = engine::GameObject::Create("Pre_512001").transform();
  Open({Node("view", kArea, R"({"type": "CRenderTexture"})")});
  const engine::Handle<engine::Camera> camera = model.parent()->GetComponent<engine::Camera>();
  const engine::Handle<engine::RenderTexture> first = camera->target_texture();
  EXPECT_EQ(Find<CRenderTexture>("view").texture(), first);

  driver.Drag({150, 150}, {250, 150});
  // Dragging 100 to the right turns the model by -50 degrees, which reads as 310.
  EXPECT_NEAR(model.local_euler_angles().y, 360 - 50, 0.01f);

  Find("view").SetActive(false);
  RunFrames();
  // Hiding the view destroys the texture, which empties the handle; the camera stays and has a
  // texture again once the view is shown.
  EXPECT_FALSE(first || model.game_object().active_in_hierarchy());
  Find("view").SetActive(true);
  EXPECT_TRUE(model.game_object().active_in_hierarchy());
  EXPECT_EQ(Find<CRenderTexture>("view").texture(), camera->target_texture());
}

TEST_F(RenderTextureTest, KeepsTheInterfacesOwnEffectsOutOfThePicture) {
  engine::GameObject& model = engine::GameObject::Create("Pre_512001");
  Open({Node("view", kArea, R"({"type": "CRenderTexture"})")});
  for (const int model_layer : {0, 5}) {
    // The layers change while the view is off, so that switching it on sets up the camera for
    // them.
    Find("view").SetActive(false);
    Find("view").set_layer(5);
    model.set_layer(model_layer);
    Find("view").SetActive(true);
    const auto camera = model.transform().parent()->GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->SeesLayer(model_layer));
    // The view itself is on layer 5; the camera takes in that layer only for a model that is on
    // it.
    EXPECT_EQ(camera->SeesLayer(5), model_layer == 5);
  }
}

TEST_F(RenderTextureTest, WarnsWithoutItsModel) {
  Open({Node("view", kArea, R"({"type": "CRenderTexture"})")});
  driver.Drag({150, 150}, {250, 150});
  ExpectLogged("finds no \"Pre_512001\"");
}

}  // namespace
}  // namespace tz
