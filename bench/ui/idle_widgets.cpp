/*
 * Builds one scene tree out of a table of component lists and puts it on the idle screen. Each
 * table entry becomes a node of its own, next to a shared atlas node, and the whole tree is
 * instantiated in one go under the parent that the idle screen hands in. To cover another widget,
 * add an entry to the table.
 */
#include "engine/scene/instantiate.h"
#include "support/assets/widget_test.h"
#include "ui/idle_screen.h"

namespace {

using test::Node;

constexpr engine::Rect kArea{0, 0, 100, 40};

// Both sprites are cut from the same sheet. The sprite button and the font look up "one" by name,
// so renaming it here means changing them as well.
constexpr char kAtlas[] = R"({"type": "CAtlas", "spriteList": [
    {"name": "one", "texture": "UI/sheet.png"}, {"name": "two", "texture": "UI/sheet.png"}]})";

// One of each widget. The particles have burnt out, and the animation has stopped, within a second.
constexpr const char* kWidgets[] = {
    R"({"type": "CSprite", "Atlas": "/atlas", "SpriteName": "one"}, {"type": "CButton"})",
    R"({"type": "CLabel", "text": "等级", "Gray": true}, {"type": "Gradient"},
       {"type": "COutline", "pxNum": 2})",
    R"({"type": "CBoxCollider"}, {"type": "CDrag"}, {"type": "CSelect"}, {"type": "CPanel"})",
    R"({"type": "CProgressBar", "value": 0.5})",
    R"({"type": "CSlider"})",
    R"({"type": "CScrollBar"})",
    R"({"type": "CLabel"}, {"type": "CTextInput", "textComponent": ".", "text": "输入"})",
    R"({"type": "CTabGroup", "toggleList": ["."]}, {"type": "CTabBar", "group": "."})",
    R"({"type": "UISkewSprite", "showWhiteSource": true, "offsetRightTop": [9, 0, 0]})",
    R"({"type": "UISkewTexture", "texture": "UI/sheet.png"}, {"type": "SpriteGravity"})",
    R"({"type": "CTexture"}, {"type": "SpriteGravity"})",
    R"({"type": "CFont", "atlas": "/atlas", "keyList": ["1"], "valueList": ["one"]},
       {"type": "CImageLabel", "_font": ".", "_text": "111"})",
    R"({"type": "CSprite", "Atlas": "/atlas"}, {"type": "CSpriteAnimation", "_mLoop": false})",
    R"({"type": "CEffect"})",
    R"({"type": "ParticleSystem", "loop": false, "duration": 0.2, "startLifetime": 0.2},
       {"type": "CParticleGraphic"})",
};

const bench::IdleWidgets kLibrary([](const engine::Component& parent) {
  // The node must keep the name "atlas", because entries of the table refer to it by the path
  // "/atlas".
  std::vector<std::string> nodes{Node("atlas", kArea, kAtlas)};
  for (const char* components : kWidgets) nodes.push_back(Node("widget", kArea, components));
  test::Content content;
  // The picture is registered under the path that the atlas and the skewed texture name, before
  // the tree that uses it is instantiated.
  content.Asset("UI/sheet.png", test::Png(16, 16));
  engine::Instantiate(content.Template(Node("widgets", kArea, {}, nodes)), parent.transform());
});

}  // namespace
