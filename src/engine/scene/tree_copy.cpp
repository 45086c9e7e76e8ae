/*
 * Copies a tree of game objects in two passes, first the objects and components, then their
 * fields, with references inside the tree turned to the copies. A table of pairs from the first
 * pass links the two. The copy is built as a template, and Release later takes that mark off,
 * attaches the tree and wakes its components.
 */
#include "engine/scene/tree_copy.h"

#include <algorithm>

#include "engine/object/type.h"
#include "engine/scene/component_list.h"

namespace engine {

TreeCopy::TreeCopy(const GameObject& original) {
  std::vector<Pair> parents_first;
  root_ = &CopyStructure(original, parents_first);
  by_original_ = parents_first;
  // Sorted by the original's address for the binary search in CopyOf, while parents_first keeps
  // the order of creation for the loops below.
  std::ranges::sort(by_original_, {}, &Pair::first);

  try {
    for (const auto& [from, to] : parents_first) {
      CopyFields(*from, *to);
      // Works only once the whole structure exists, since a field may refer to an object that
      // comes later in the tree.
      for (const Field& field : to->type().fields()) Remap(*field.shape, field.address(to));
    }
    // A loop of its own, so that each object finds the fields of all the others filled in.
    for (const auto& [from, to] : parents_first) to->OnFieldsLoaded();
  } catch (const std::exception&) {
    // The constructor fails, so no caller will have the half-filled tree to destroy.
    DestroyImmediate(root_);
    throw;
  }
}

GameObject& TreeCopy::CopyStructure(const GameObject& original, std::vector<Pair>& parents_first) {
  GameObject& copy = GameObject::CreateTemplate(original.name());
  copy.active_self_ = original.active_self_;
  parents_first.emplace_back(&original, &copy);
  for (const Component* const component : original.components()) {
    parents_first.emplace_back(component, &copy.AddComponent(component->type()));
  }
  for (const Transform* const child : original.transform().children()) {
    // Attaching in the order of the original keeps the sibling order.
    CopyStructure(child->game_object(), parents_first).transform().Attach(copy.transform());
  }
  return copy;
}

void TreeCopy::CopyFields(const Object& from, Object& to) {
  for (const Field& field : from.type().fields()) {
    field.shape->copy(field.address(const_cast<Object*>(&from)), field.address(&to));
  }
  to.CopyStateFrom(from);
}

Object* TreeCopy::CopyOf(const Object* original) const {
  const auto found = std::ranges::lower_bound(by_original_, original, {}, &Pair::first);
  // The search gives the first address not below the one sought, so it still has to be compared.
  return found != by_original_.end() && found->first == original ? found->second : nullptr;
}

void TreeCopy::Remap(const Shape& shape, void* value) const {
  if (!shape.holds_references) return;
  if (shape.kind == Shape::Kind::kReference) {
    // A reference to something outside the tree has no copy and goes on pointing at the original.
    if (Object* const copy = CopyOf(shape.get_object(value))) shape.set_object(value, copy);
  } else if (shape.kind == Shape::Kind::kRecord) {
    for (const Field& field : shape.fields) Remap(*field.shape, field.address(value));
  } else {
    for (size_t i = 0; i < shape.size(value); ++i) Remap(*shape.element, shape.at(value, i));
  }
}

void TreeCopy::LeaveTemplate(GameObject& object) {
  object.is_template_ = false;
  for (const Transform* const child : object.transform().children()) {
    LeaveTemplate(child->game_object());
  }
}

void TreeCopy::Release(const std::vector<GameObject*>& roots, const Handle<Transform>& parent) {
  ComponentList waking;
  for (GameObject* const root : roots) {
    // Comes before the check, which refuses to mix a template with the scene.
    LeaveTemplate(*root);
    if (parent) {
      try {
        root->transform().CheckNewParent(*parent);
      } catch (const std::exception&) {
        DestroyImmediate(root);
        throw;
      }
      root->transform().Attach(*parent);
      root->transform().OnPlaced();
    }
    root->UpdateActiveFlags(*waking);
  }
  for (Component* const component : *waking) component->Sync();
  // Once for all the roots, and only after their components have been synced.
  if (parent) parent->NotifyChildrenChanged();
}

}  // namespace engine
