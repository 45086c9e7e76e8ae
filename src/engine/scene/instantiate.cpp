/*
 * Copies an object into the scene: a component or scene object goes through a TreeCopy of the tree
 * it heads, while another kind of object is created from its type and filled field by field.
 */
#include "engine/scene/instantiate.h"

#include "base/error.h"
#include "engine/object/type.h"
#include "engine/scene/tree_copy.h"

namespace engine {
namespace {
constexpr char kCopySuffix[] = "(Clone)";
}

GameObject& Instantiate(const GameObject& original, const Handle<Transform>& parent) {
  return static_cast<GameObject&>(InstantiateObject(original, parent));
}

Object& InstantiateObject(const Object& original, const Handle<Transform>& parent) {
  if (!original.alive()) base::Throw("cannot copy the destroyed \"{}\"", original.name());

  const auto* const component = dynamic_cast<const Component*>(&original);
  const auto* const tree =
      component ? &component->game_object() : dynamic_cast<const GameObject*>(&original);
  if (!tree) {
    Object& asset = original.type().Create();
    asset.set_name(original.name() + kCopySuffix);
    TreeCopy::CopyFields(original, asset);
    asset.OnFieldsLoaded();
    return asset;
  }

  const TreeCopy copy(*tree);
  copy.root().set_name(tree->name() + kCopySuffix);
  TreeCopy::Release({&copy.root()}, parent);
  // Maps the original to its counterpart, so copying a component returns the component in the new
  // tree.
  return *copy.CopyOf(&original);
}

}  // namespace engine
