/*
 * Builds skill areas from Lua around a caster, aims them, and reads back the scales, meshes, tints
 * and line points that they leave on their instance. The fixture loads one template with a mesh
 * and a line for the shapes to share, and Area makes the anchor and the model from the same kind.
 * Obstacle and target points are given in thousandths of a scene unit.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/battle/model_test.h"

namespace tz {
namespace {

using engine::Vector3;
using test::Near;

// The caster stands at the scene's (1, 1), on a map that starts at (-4, -4).
class SkillAreaTest : public test::ModelTest {
 protected:
  SkillAreaTest() {
    content.Asset("Effect/Prefabs/Pre_area.template.json", R"({
      "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}],
      "children": [{"name": "line", "components": [{"type": "LineRenderer"}]}]})");
    StartBattle(test::FlatSketch(8, 8), 1, {-4, 0, -4});
    SetGlobal("caster", test::PutSprite(5, 5)->uid());
    RunLua(R"(
      function P(x, y) return Engine.Vector3(x, y, 0) end
      function Area(kind, ...)
        kind = TZ.SkillAreaType[kind]
        return TZ.SpriteSkillAreaModel(TZ.SpriteSkillAreaAnchor(caster, kind, false), 'area', kind, ...)
      end
    )");
  }

  // Until every blend has settled.
  void Aim(const std::string& arguments) {
    // A blend halves its gap at a step, so after 40 rounds a gap of 3 is far below what the checks
    // can tell.
    for (int i = 0; i < 40; ++i) {
      RunLua("model:MoveInput(" + arguments + ")");
      RunFrames();
    }
  }
  const engine::Mesh& mesh() const {
    return *Part().GetComponent<engine::MeshFilter>()->shared_mesh();
  }
  Vector3 Vertex(int index) const { return mesh().vertices().at(index).position; }
  const engine::LineRenderer& line() const {
    return *Part("line").GetComponent<engine::LineRenderer>();
  }
};

TEST_F(SkillAreaTest, EachShapeIsSizedByItsOwnNumbers) {
  // From (5, 8, 2) the outer circle takes the diameter 2 * 5, the inner circle and the parabola 2
  // * 2, and the cube the width 2 * 2 and the length 5, the smaller of the first two numbers.
  const std::pair<std::string, Vector3> scales[] = {
      {"outerCircle", {10, 1, 10}}, {"cube", {4, 1, 5}},    {"innerCircle", {4, 1, 4}},
      {"parabola", {4, 1, 4}},      {"rebound", {1, 1, 1}}, {"none", {1, 1, 1}}};
  for (const auto& [kind, scale] : scales) {
    Show("Area('" + kind + "', 5, 8, 2)");
    EXPECT_TRUE(Near(Part().local_scale(), scale)) << kind;
    EXPECT_TRUE(Near(Part("line").lossy_scale(), kind == "parabola" ? Vector3(1) : scale)) << kind;
  }
}

TEST_F(SkillAreaTest, EverySetUpLeavesItBlueAndHidden) {
  Show("Area('parabola', 5, 0, 1)");
  const auto green = [&](const char* part) { return Block(part).GetColor("_TintColor").g; };
  RunLua(
      "assert(not model:IsShow()); model:ShowModel(); model:YellowColor(); assert(model:IsShow())");
  EXPECT_FLOAT_EQ(green(""), 8.717647f);
  RunLua("model:CancelColor()");
  EXPECT_FLOAT_EQ(green("line"), 53 / 255.0f);
  RunLua("model:SetSkillArea(5, 0, 0); assert(not model:IsShow())");
  EXPECT_FLOAT_EQ(green("line"), 219 / 255.0f);
  // The parabola's line undoes its parent's scale, which the third number has now made 0, so a
  // plain division would give infinity.
  EXPECT_TRUE(std::isfinite(Part("line").local_scale().x));
  RunLua("model:Destroy()");
  EXPECT_TRUE(Block("").empty() && Block("line").empty());
}

TEST_F(SkillAreaTest, ASectorIsCutBackByTheNearestObstacle) {
  Show("Area('sector', 5, 0, 0.09)");
  Aim("1, 0, {}");
  ASSERT_EQ(mesh().vertices().size(), 22u);
  EXPECT_EQ(mesh().triangles().size(), 60u);
  EXPECT_TRUE(Near(Part().forward(), engine::kRight));
  // 0.09 opens the sector to 90 degrees: the rim runs from vertex 1, 45 degrees to the left, over
  // 11, straight ahead, to 21.
  EXPECT_TRUE(Near(Vertex(1), Vector3(-1, 0, 1) * (5 / std::sqrt(2.0f))));
  EXPECT_NEAR(mesh().vertices()[11].uv.y, 1, 1e-4);

  // The caster's x is 1, so the obstacles lie 3 and 2 ahead. The nearer is listed second, so
  // taking the first would fail. One step goes from 5 halfway to 2, which is 3.5.
  const std::string cut = "1, 0, {P(4000, 500), P(3000, 500)}";
  RunLua("model:MoveInput(" + cut + ")");
  EXPECT_TRUE(Near(Vertex(11), {0, 0, 3.5f})) << "half the way in one frame";
  Aim(cut);
  EXPECT_TRUE(Near(Vertex(11), {0, 0, 2}));
  EXPECT_NEAR(engine::Magnitude(Vertex(21)), 5, 1e-4);
}

TEST_F(SkillAreaTest, ASectorCopesWithTheOriginAndWithNoRadius) {
  SetGlobal("caster", test::PutSprite(4, 2)->uid());
  Show("Area('sector', 5, 0, 0.09)");
  Aim("0, 1, {P(-500, 0)}");
  EXPECT_TRUE(Near(Part().TransformPoint(Vertex(11)), {0, Part().position().y, 0}));

  // With no radius, a uv divided by it would be NaN, which equals nothing; the vertices take the
  // centre's 0.5.
  RunLua("model:SetSkillArea(0, 0, 0.09)");
  Aim("0, 1, {P(-500, 0)}");
  for (const engine::MeshVertex& vertex : mesh().vertices()) {
    EXPECT_TRUE(Near(vertex.position, {}));
    EXPECT_EQ(vertex.uv, engine::Vector2(0.5f));
  }
}

TEST_F(SkillAreaTest, ARectangleStretchesToItsTargetAndBack) {
  Show("Area('cube', 9, 2, 0.5)");
  // From (1, 1) to (4, 5) is 3 across and 4 along, hence the length 5.
  Aim("1, 0, {P(0, 0), P(4000, 5000)}");
  EXPECT_TRUE(Near(Part().local_scale(), {1, 1, 5}));
  Aim("1, 0");
  EXPECT_TRUE(Near(Part().local_scale(), {1, 1, 2}));
}

TEST_F(SkillAreaTest, LinesRunFromTheCaster) {
  Show("Area('rebound', 9, 0, 0.25)");
  // The path is shifted to start at the caster: (9, 6) - (7, 7) is (2, -1), which added to (1, 1)
  // gives (3, 0).
  Aim("1, 0, {P(7000, 7000), P(9000, 6000)}");
  const float height = Part().position().y;
  EXPECT_EQ(line().start_width(), 0.5f);
  EXPECT_TRUE(Near(line().GetPosition(0), {1, height, 1}));
  EXPECT_TRUE(Near(line().GetPosition(1), {3, height, 0}));

  Show("Area('parabola', 4, 0, 1)");
  Aim("0.5, 0");
  // Half the input on a range of 4 moves the mark by 2, from x = 1 to 3.
  EXPECT_TRUE(Near(Part().position(), {3, height, 1}));
  EXPECT_EQ(line().position_count(), 20);
}

}  // namespace
}  // namespace tz
