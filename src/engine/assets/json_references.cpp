// The ways a reference is written: as a path in the same template, as the file of another asset,
// as a built-in resource, or as the object itself.

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/json_value.h"
#include "engine/assets/resources.h"
#include "engine/object/field_list.h"
#include "engine/object/type.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr std::string_view kBuiltInPrefix = "builtin:";

// Walks the path from the holder, or from the root of its template if it starts with a slash. In
// "../Arm" the first step goes to the parent and the second to its child "Arm"; empty steps and
// "." stay in place. Going above the root throws like an unknown name.
Object* FindInTemplate(GameObject* holder, std::string_view path, const Type& wanted) {
  if (!holder) base::Throw("\"{}\": only a template has objects to refer to", path);
  Transform* at = path.starts_with('/') ? &holder->transform().root() : &holder->transform();
  for (const std::string_view step : base::Split(path, "/")) {
    if (step.empty() || step == ".") continue;
    at = (step == ".." ? at->parent() : at->Find(step)).get();
    if (!at) base::Throw("there is no object \"{}\"", path);
  }
  return at->game_object().Facet(wanted);
}

bool IsSceneType(const Type& type) {
  return type.IsA(Component::StaticType()) || type.IsA(GameObject::StaticType());
}

}  // namespace

Object* JsonValue::ReadReference(const Type& wanted) const {
  if (is_null()) return nullptr;
  if (is_object()) return &ReadPart(wanted);
  if (!is_text()) Fail(fmt::format("expected a reference to a {}", wanted.name()));

  const std::string text = As<std::string>();
  // Errors from the lookups carry no place in the JSON, so Checked adds it.
  return Checked([&]() -> Object* {
    Object* found = nullptr;
    if (text.starts_with('.') || text.starts_with('/')) {
      found = FindInTemplate(reading_->holder, text, wanted);
    } else {
      // The part after '#' picks something within the asset: "a.png#b" finds the file "a.png" and
      // asks it for the facet "b". Without a '#', the whole text is the file and the facet's name
      // is empty.
      const size_t mark = text.find('#');
      const std::string file = text.substr(0, mark);
      const LoadedAsset* const asset = file.starts_with(kBuiltInPrefix)
                                           ? &Resources::Require(file.substr(kBuiltInPrefix.size()))
                                           : reading_->find(file);
      // An asset that is not found leaves the reference null and does not fail the file; one that
      // is found but has no fitting facet throws below.
      if (!asset) return nullptr;
      found = asset->Facet(wanted, mark == std::string::npos ? "" : text.substr(mark + 1));
    }
    if (!found) base::Throw("\"{}\" is no {}", text, wanted.name());
    return found;
  });
}

Object& JsonValue::ReadPart(const Type& wanted) const {
  if (IsSceneType(wanted) || !wanted.creatable()) {
    Fail(fmt::format("a {} cannot be written in place", wanted.name()));
  }
  const AssetKind::Reader read = AssetKind::ReaderOf(wanted);
  Object& part = read ? read(*this) : wanted.Create();
  // Recorded before the remaining fields are read, so the part is listed even if one of them
  // throws.
  reading_->made.parts.push_back(part);
  part.set_name(Get<std::string>("name", ""));
  // The kind's reader has dealt with the fields itself. ReadObject, for one, has already run
  // OnFieldsLoaded.
  if (read) return part;
  ReadFields(part, {"name"});
  Checked([&] { part.OnFieldsLoaded(); });
  return part;
}

}  // namespace engine
