// Templates and scenes: trees of objects whose components carry their fields by name.

#include "base/error.h"
#include "engine/assets/asset_file.h"
#include "engine/object/field_list.h"
#include "engine/object/type.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The whole tree is built before a field is read, so that a reference may point anywhere in it.
class TemplateReader {
 public:
  // Works in two passes over one list: Build creates the objects and notes an entry for each, and
  // ReadFields then fills them in.
  static Object& Read(const JsonValue& json) {
    GameObject& root = GameObject::CreateTemplate("");
    json.reading().made.main = root;
    TemplateReader reader;
    reader.Build(json, root);
    reader.ReadFields();
    return root;
  }

 private:
  struct Entry {
    JsonValue json;
    GameObject* holder;
    Handle<Object> object;  // the holder, or a component of it
  };

  // Goes depth first: an object's entry, those of its components, then each child with all that is
  // below it. The depth of the recursion is bounded by SetParent, which throws for a tree that is
  // too deep.
  void Build(const JsonValue& json, GameObject& object) {
    object.set_name(json.Get<std::string>("name", "GameObject"));
    object.SetActive(json.Get("active", true));
    entries_.push_back({json, &object, object});

    for (const JsonValue& component : ItemsOf(json, "components")) AddComponent(component, object);
    for (const JsonValue& child_json : ItemsOf(json, "children")) {
      GameObject& child = GameObject::CreateTemplate("");
      try {
        child.transform().SetParent(object.transform(), false);
      } catch (const base::Error&) {
        // The child has no parent yet and so hangs on no tree; it is destroyed here before the
        // error goes on.
        DestroyImmediate(child);
        base::Throw("children: the tree is more than {} levels deep", Transform::kMaxDepth);
      }
      Build(child_json, child);
    }
  }

  void AddComponent(const JsonValue& json, GameObject& object) {
    const JsonValue type_json = json["type"];
    const auto name = type_json.As<std::string>();
    const Type* const type = Type::Find(name);
    // A type that exists but is no component is refused just like an unknown name.
    if (!type || !type->IsA(Component::StaticType())) {
      type_json.Fail(fmt::format("unknown component \"{}\"", name));
    }
    Component* const component = type_json.Checked([&] { return &object.AddComponent(*type); });
    entries_.push_back({json, &object, component});
  }

  void ReadFields() {
    for (Entry& entry : entries_) {
      // A component may be destroyed by one that is listed after it, which empties this handle.
      // Its fields then go to the transform that the object has now.
      if (!entry.object) entry.object = entry.holder->transform();  // a later one took its place
      entry.json.reading().holder = entry.holder;
      if (entry.object == entry.holder) {
        // The names listed here and below are those that Build and AddComponent have already used.
        entry.json.ReadFields(*entry.object, {"name", "active", "components", "children"});
      } else {
        entry.json.ReadFields(*entry.object, {"type"});
      }
    }
    // A loop of its own, so that OnFieldsLoaded finds the fields of the whole tree read, and not
    // just those of the entries before it.
    for (const Entry& entry : entries_) {
      entry.json.Checked([&] { entry.object->OnFieldsLoaded(); });
    }
  }

  static std::vector<JsonValue> ItemsOf(const JsonValue& json, std::string_view member) {
    const std::optional<JsonValue> list = json.Find(member);
    // A missing list counts as an empty one, so an object without children need not say so.
    return list ? list->Items() : std::vector<JsonValue>();
  }

  std::vector<Entry> entries_;  // parents before children
};

// Both endings lead to the same reader, so a scene is a tree with a single root, like a template.
const AssetKind kTemplate(".template.json", &TemplateReader::Read);
const AssetKind kScene(AssetFile::kSceneEnding, &TemplateReader::Read);

}  // namespace
}  // namespace engine
