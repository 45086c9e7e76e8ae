/*
 * Instantiates one template that holds a camera, an animator, a particle system and a line, drives
 * them from Lua, then lets time run and checks where things ended up.
 */
#include "support/pack/content.h"
#include "support/script/script_test.h"

namespace {

class RenderBindingsTest : public test::ScriptTest {};

TEST_F(RenderBindingsTest, ScriptsDriveWhatATemplateDraws) {
  test::Content content;
  content.Asset("a.animator.json", R"({"layers": [{"states": [{"name": "rise", "tracks": [
      {"path": "Arm", "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}]}]}]})");
  SetGlobal("template",
            content.Template(R"({"tag": "MainCamera", "children": [{"name": "Arm"}], "components": [
      {"type": "Camera"}, {"type": "Animator", "controller": "a.animator.json"},
      {"type": "ParticleSystem", "playOnAwake": false},
      {"type": "LineRenderer", "sharedMaterial": {"shader": "Particles/Blended"}}]})"));
  // Reading `material` gives the line its own copy, so the shared one keeps its green of 1 while
  // sharedMaterial now returns the copy. Point 1, the second, lies straight ahead of the camera
  // and lands at the screen's middle, x 667.
  RunLua(R"(
    object = Engine.Object.Instantiate(template)
    local line = object:GetComponent("LineRenderer")
    local shared = line.sharedMaterial
    line.material:SetColor("_TintColor", Engine.Color(1, 0, 0))
    assert(shared:GetColor("_TintColor").g == 1 and line.sharedMaterial:GetColor("_TintColor").g == 0)
    line.positionCount = 2
    line:SetPosition(1, Engine.Vector3(0, 0, 4))
    assert(Engine.Camera.main:WorldToScreenPoint(line:GetPosition(1)).x == 667)

    object:GetComponent("Animator"):Play("rise")
    object:GetComponent("ParticleSystem"):Play()
    Engine.Tween.LocalMove(object.transform, Engine.Vector3(3, 0, 0), 0.25))");
  // Half a second completes the 0.25 second tween, so x is 3, and reaches the middle of the one
  // second clip, so Arm's y is 1.
  RunSeconds(0.5f);
  EXPECT_TRUE(test::Near(Eval("object.transform:Find('Arm').position").As<engine::Vector3>(),
                         {3, 1, 0}, 0.05f));
  EXPECT_GE(Eval("object:GetComponent('ParticleSystem').particleCount").As<int>(), 4);
}

}  // namespace
