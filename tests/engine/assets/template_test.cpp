/*
 * Loads object templates from JSON and checks the objects that come out, both the template itself
 * and live copies of it. Tour is a test component with a field for each kind of value under test,
 * and Stop is the record nested in its list. Most tests wrap raw JSON fields in a one-component
 * template with TourWith, load it through the test support and read the Tour back. The last two
 * tests turn to the limits: how deep references and children may go, and what the error says when
 * the content is wrong.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/assets/text_asset.h"
#include "engine/object/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wild has the number 7 and not its position 1, so a reader that mixed up positions and values
// would be caught.
enum class Mood { Calm, Wild = 7 };
ENUM_NAMES(Mood, Calm, Wild);

// A plain record and not an object: it lists its own fields through Describe and lives by value in
// Tour::stops.
struct Stop {
  static void Describe(FieldList<Stop>& record) {
    record.Field<&Stop::tags>("tags");
    record.Field<&Stop::wait>("wait");
  }
  // The element type sets the range that the loader enforces: 255 fits, and the 256 in the list of
  // faults is refused.
  std::vector<uint8_t> tags;
  // A JSON null leaves this empty, which differs from a wait of 0.
  std::optional<float> wait;
};

class Tour : public Component {
  ENGINE_OBJECT(Tour, Component)

 public:
  // The first test leaves "count" out and expects this default to survive loading.
  int count = 3;
  bool closed = false;
  std::string title;
  Mood mood = Mood::Calm;
  Color tint;
  Rect area;
  std::vector<Stop> stops;
  Handle<Tour> next;
  Handle<GameObject> marker;
  Handle<TextAsset> notes;
  std::vector<Handle<Sprite>> sprites;
};

// The names given here are the JSON keys, and they also appear in the paths of error messages.
// Templates write the type as "Tour", without the "Test." in front.
ENGINE_TYPE(Tour, "Test.Tour") {
  type.Field<&Tour::count>("count");
  type.Field<&Tour::closed>("closed");
  type.Field<&Tour::title>("title");
  type.Field<&Tour::mood>("mood");
  type.Field<&Tour::tint>("tint");
  type.Field<&Tour::area>("area");
  type.Field<&Tour::stops>("stops");
  type.Field<&Tour::next>("next");
  type.Field<&Tour::marker>("marker");
  type.Field<&Tour::notes>("notes");
  type.Field<&Tour::sprites>("sprites");
}

// The doubled braces are fmt's escape for single ones. The fields are pasted in as raw JSON after
// the type, so a fault in them is reported under components[0].
std::string TourWith(std::string_view fields) {
  return fmt::format(R"({{"components": [{{"type": "Tour", {}}}]}})", fields);
}

// Both loops start at 1 because the innermost "{}" is a level itself: Nested(1) is {}, and
// Nested(3) is {"children": [{"children": [{}]}]}.
std::string Nested(int levels) {
  std::string json;
  for (int i = 1; i < levels; ++i) json += R"({"children": [)";
  json += "{}";
  for (int i = 1; i < levels; ++i) json += "]}";
  return json;
}

using TemplateTest = test::EngineTest;

TEST_F(TemplateTest, ReadsObjectsAndFields) {
  GameObject& root = test::Template(R"({"layer": 5, "tag": "Player",  // comments are allowed
    "components": [
      {"type": "Transform", "localPosition": [1, 2, 3], "localRotation": [0, 90, 0]},
      {"type": "Tour", "closed": true, "title": "环线", "mood": "Wild", "tint": "#ff000080",
       "area": [1, 2, 3, 4], "stops": [{"tags": [1, 2.0], "wait": 0.5}, {"wait": null}]}],
    "children": [{"name": "Off", "active": false, "components": [
      {"type": "Transform", "localRotation": [0, 2, 0, 0]}]}]})");

  EXPECT_TRUE(root.is_template());
  EXPECT_EQ(root.layer(), 5);
  EXPECT_EQ(root.tag(), "Player");
  // Three numbers are angles in degrees. The quarter turn about y takes forward to +x, so the
  // point lies at (1, 2, 3) + (1, 0, 0).
  EXPECT_TRUE(test::Near(root.transform().TransformPoint(kForward), {2, 2, 3}));
  const Transform& off = *root.transform().Find("Off");
  EXPECT_FALSE(off.game_object().active_self());
  // Four numbers are a quaternion, here a half turn about y whose length of 2 must not matter. On
  // top of the parent's quarter turn it makes 270 degrees, which points forward to -x.
  EXPECT_TRUE(test::Near(off.forward(), -kRight));

  const Tour& tour = *root.GetComponent<Tour>();
  EXPECT_FALSE(tour.awake());
  EXPECT_EQ(tour.count, 3);
  EXPECT_TRUE(tour.closed);
  EXPECT_EQ(tour.title, "环线");
  EXPECT_EQ(tour.mood, Mood::Wild);
  // The hex alpha 80 is 128 / 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(tour.tint.a, 0.5, 0.01);
  EXPECT_EQ(tour.area, (Rect{1, 2, 3, 4}));
  ASSERT_EQ(tour.stops.size(), 2u);
  // The 2.0 in the template counts as an integer because it is whole; 1.5 is refused further down.
  EXPECT_THAT(tour.stops[0].tags, testing::ElementsAre(1, 2));
  EXPECT_EQ(tour.stops[0].wait, 0.5f);
  EXPECT_FALSE(tour.stops[1].wait);
}

TEST_F(TemplateTest, ReferencesWithinTheTemplateFollowACopy) {
  // Paths start at the object that holds the component: "." is that object, "/" is the root, and
  // "../../C" climbs from B over A to the root and then goes down to C.
  GameObject& copy = test::Spawn(R"({
    "components": [{"type": "Tour", "next": "./A/B", "marker": "."}],
    "children": [
      {"name": "A", "children": [
        {"name": "B", "components": [{"type": "Tour", "next": "/", "marker": "../../C"}]}]},
      {"name": "C"}]})");

  // The comparisons use addresses inside the copy, so a reference that still led to the template
  // would fail.
  const Tour& first = *copy.GetComponent<Tour>();
  EXPECT_EQ(first.marker, &copy);
  EXPECT_EQ(first.next->name(), "B");
  EXPECT_EQ(first.next->next, &first);
  EXPECT_EQ(first.next->marker, &copy.transform().Find("C")->game_object());
}

TEST_F(TemplateTest, RefersToOtherAssetsAndTheirParts) {
  test::Content content;
  // The three bytes before "hello" are the UTF-8 byte order mark, which must not turn up in the
  // text.
  content.Asset("Notes/a.txt", "\xEF\xBB\xBFhello")
      .Asset("UI/sheet.png", test::Png(8, 4))
      .Asset(
          "UI/Atlas.template.json",
          TourWith(
              R"("sprites": [{"name": "ok", "texture": "UI/sheet.png", "rect": [4, 0, 4, 4]}])"));
  const Tour& tour = *content
                          .Template(TourWith(R"("notes": "Notes/a.txt",
      "next": "UI/Atlas.template.json", "sprites": ["UI/sheet.png", "UI/Atlas.template.json#ok"])"))
                          .GetComponent<Tour>();

  EXPECT_EQ(tour.notes->text(), "hello");
  // The root has no name of its own, so it takes the file's name without ".template.json".
  EXPECT_EQ(tour.next->name(), "Atlas");
  EXPECT_EQ(tour.sprites[0]->rect().width, 8);
  // The part after "#" picks the sprite by name, and it has to be the very object in the atlas's
  // list, not a second one built from the same text.
  EXPECT_EQ(tour.sprites[1], tour.next->sprites[0]);
  EXPECT_EQ(tour.sprites[1]->rect().x, 4);
  EXPECT_EQ(tour.sprites[1]->texture(), tour.sprites[0]->texture());
}

// The packer follows references from asset to asset by recursion.
TEST_F(TemplateTest, AChainOfReferencesEndsAtItsBound) {
  // Builds length + 1 assets, of which the last has a title instead of a reference. The content
  // ends with the lambda, but the loaded objects stay, so the chain can still be walked.
  const auto chain = [](int length) {
    test::Content content;
    for (int i = 0; i < length; ++i) {
      content.Asset(fmt::format("Chain/{}.template.json", i),
                    TourWith(fmt::format(R"("next": "Chain/{}.template.json")", i + 1)));
    }
    content.Asset(fmt::format("Chain/{}.template.json", length), TourWith(R"("title": "end")"));
    return content.Load<GameObject>("Chain/0.template.json").GetComponent<Tour>();
  };
  // Assets 0 to 99 make exactly 100, which the bound still allows, and 99 steps lead to the last.
  const Tour* last = chain(99).get();
  for (int i = 0; i < 99; ++i) last = last->next.get();
  EXPECT_EQ(last->title, "end");
  EXPECT_THAT([&] { chain(1000); },
              ThrowsMessage<base::Error>(HasSubstr("the references go more than 100 assets deep")));
}

TEST_F(TemplateTest, BadContentNamesTheFileAndTheFieldAndLeavesNoObject) {
  // Each pair holds a template and the text that must follow the file name in the error. The
  // largest count is 2^64 - 1, which must not wrap round to -1.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n]", "parse error at line 2"},
      {"[]", "expected an object"},
      {R"({"layer": 40})", "layer 40"},
      {R"({"children": [{}, {"nmae": "x"}]})", "children[1].nmae: unknown field"},
      {R"({"components": [{}]})", "components[0]: \"type\" is missing"},
      {R"({"components": [{"type": "Nope"}]})", "components[0].type: unknown component \"Nope\""},
      {R"({"components": [{"type": "TextAsset"}]})", "components[0].type: unknown component"},
      {R"({"components": [{"type": "Component"}]})", "components[0].type: a Component cannot be"},
      {TourWith(R"("count": "3")"), "components[0].count: expected an integer"},
      {TourWith(R"("count": 1.5)"), "components[0].count: expected an integer from"},
      {TourWith(R"("count": 18446744073709551615)"), "components[0].count: expected an integer"},
      {TourWith(R"("stops": [{"tags": [0, 256]}])"),
       "components[0].stops[0].tags[1]: expected an integer from 0 to 255"},
      {TourWith(R"("stops": [{"wait": 1e60}])"), "components[0].stops[0].wait: the number is too"},
      {TourWith(R"("mood": "Sad")"), "components[0].mood: Mood has no value \"Sad\""},
      {TourWith(R"("area": [1, 2, 3, 4, 5])"), "components[0].area: expected a list of 4 numbers"},
      {TourWith(R"("tint": "red")"), "components[0].tint: expected a colour"},
      {TourWith(R"("marker": "..")"), "components[0].marker: there is no object \"..\""},
      {TourWith(R"("marker": {})"), "components[0].marker: a GameObject cannot be written"},
      {TourWith(R"("notes": ".")"), "components[0].notes: \".\" is no TextAsset"},
      {TourWith(R"("notes": "x.txt")"), "components[0].notes: there is no asset \"x.txt\""},
      {TourWith(R"("notes": "builtin:x")"), "components[0].notes: there is no built-in resource"},
      {TourWith(R"("sprites": [{"rect": 1}])"), "components[0].sprites[0].rect: expected a list"},
      {TourWith(R"("next": "Template.template.json")"),
       "components[0].next: \"Template.template.json\" comes to refer to itself"},
      {Nested(Transform::kMaxDepth + 1), "children: the tree is more than 256 levels deep"},
      {Nested(100000), "nested more than"},
  };
  for (const auto& [json, message] : cases) {
    SCOPED_TRACE(message);
    // The lambda uses this plain reference because not every compiler lets a lambda capture a
    // structured binding.
    const std::string& text = json;
    EXPECT_THAT(
        [&] { test::Template(text); },
        ThrowsMessage<base::Error>(HasSubstr("Template.template.json: " + std::string(message))));
    // Some faults come up after earlier objects were made, such as the first child in the "nmae"
    // case. Checking after each case ties a leftover to the template that caused it.
    EXPECT_THAT(AllObjects(Object::StaticType()), testing::IsEmpty());
  }
  // Exactly the greatest depth must load and also copy. This comes last because it leaves objects
  // behind.
  Instantiate(test::Template(Nested(Transform::kMaxDepth)));
}

}  // namespace
}  // namespace engine
