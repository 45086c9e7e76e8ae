/*
 * Builds scene objects, combines their active flags, searches their trees and takes them down. The
 * tree hangs on the transforms: walks follow transform_->children_ or parent_ and come back
 * through game_object(). A change of state sets the flags of the affected subtree, gathering its
 * components on the way, and then calls Sync on the gathered list. Teardown has a similar split:
 * the tree is disabled, told, detached and then expired. SendMessage and NotifyTreeDestroy walk
 * copies of their lists, since the callbacks may change the originals.
 */
#include "engine/scene/game_object.h"

#include <span>

#include "base/error.h"
#include "engine/device/console.h"
#include "engine/object/type_builder.h"
#include "engine/scene/component_list.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// Matches from the end of the path upwards. For "Panel/Title", an object named Title passes the
// last part, and its parent is then tried against "Panel"; what lies above Panel does not matter.
// A leading slash anchors the path: "/Panel" has its slash at 0 and matches a root alone. The
// whole path is compared first, so a name that itself contains a slash can match.
bool EndsPath(const Transform& transform, std::string_view path) {
  if (transform.name() == path) return true;
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || transform.name() != path.substr(slash + 1)) return false;
  if (slash == 0) return !transform.parent();
  return transform.parent() && EndsPath(*transform.parent(), path.substr(0, slash));
}

template <class Predicate>
Handle<GameObject> FindActive(Predicate matches) {
  for (const Handle<Object>& object : AllObjects(GameObject::StaticType())) {
    auto& candidate = static_cast<GameObject&>(*object);
    if (candidate.active_in_hierarchy() && matches(candidate)) return candidate;
  }
  return nullptr;
}

std::vector<Handle<Component>> OfType(std::span<Component* const> components, const Type& type) {
  std::vector<Handle<Component>> found;
  for (Component* const component : components) {
    if (component->type().IsA(type)) found.push_back(component);
  }
  return found;
}

}  // namespace

ENGINE_TYPE(GameObject, "Engine.GameObject") {
  type.Field<&GameObject::layer_, &GameObject::set_layer>("layer");
  type.Field<&GameObject::tag_>("tag");
}

// components_ is built from transform_, so transform_ must stay declared before it in the class.
// The combined active flag starts false; Create then refreshes it, while a template stays off.
GameObject::GameObject(std::string name, bool is_template)
    : transform_(&New<Transform>()),
      components_{transform_},
      scene_(SceneManager::active_scene()),
      is_template_(is_template) {
  set_name(std::move(name));
  transform_->game_object_ = this;
}

GameObject& GameObject::Create(std::string name) {
  GameObject& object = *new GameObject(std::move(name), false);
  object.RefreshActive();
  return object;
}

GameObject& GameObject::CreateTemplate(std::string name) {
  return *new GameObject(std::move(name), true);
}

Handle<GameObject> GameObject::Find(std::string_view path) {
  return FindActive([&](const GameObject& object) { return EndsPath(object.transform(), path); });
}

Handle<GameObject> GameObject::FindWithTag(std::string_view tag) {
  return FindActive([&](const GameObject& object) { return object.tag_ == tag; });
}

void GameObject::set_layer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    base::Throw("layer {} of \"{}\" is not from 0 to {}", layer, name(), kLayerCount - 1);
  }
  layer_ = layer;
}

// Under an inactive parent this merely records the setting: the combined flag stays false, so no
// component is synced now.
void GameObject::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

// All flags change before the first callback, so that each callback sees the whole outcome.
void GameObject::RefreshActive() {
  ComponentList affected;
  UpdateActiveFlags(*affected);
  for (Component* const component : *affected) component->Sync();
}

void GameObject::UpdateActiveFlags(std::pmr::vector<Component*>& affected) {
  const Transform* const parent = transform_->parent_;
  const bool active = active_self_ && !is_template_ && !destroying() &&
                      (!parent || parent->game_object().active_in_hierarchy_);
  // A child's flag depends on its own setting and this one, so when this one keeps its value the
  // subtree below needs no visit. If a parent goes off above a child that was already off, the
  // child returns here and its components are not synced again.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (Transform* const child : transform_->children_) {
    child->game_object().UpdateActiveFlags(affected);
  }
}

Component& GameObject::AddComponent(const Type& type) {
  if (!type.IsA(Component::StaticType())) base::Throw("{} is not a component", type.name());
  if (destroying()) base::Throw("cannot add a {} to the destroyed \"{}\"", type.name(), name());
  // An object has one transform, so asking for a kind it already has returns the present one: a
  // request for Transform is met by a derived transform. The second test keeps a request for plain
  // Component from being answered with the transform, which is a Component too.
  if (transform_->type().IsA(type) && type.IsA(Transform::StaticType())) return *transform_;

  auto& component = static_cast<Component&>(type.Create());
  component.game_object_ = this;
  if (type.IsA(Transform::StaticType())) {
    ReplaceTransform(static_cast<Transform&>(component));
  } else {
    components_.push_back(&component);
    // Adds one if the type hears moves, else zero. A replaced transform is counted in
    // ReplaceTransform instead.
    transform_->move_listeners_ += type.hears_moves();
  }
  component.Sync();
  return component;
}

// The replacement takes over the first slot of components_, the listener count and the place in
// the tree before the old transform is told of its end, so a callback already finds the new one.
// The count shifts by the difference of the two types: +1 if just the new one hears moves, -1 if
// just the old one does.
void GameObject::ReplaceTransform(Transform& replacement) {
  Transform& old = *std::exchange(transform_, &replacement);
  components_.front() = &replacement;
  old.move_listeners_ += replacement.type().hears_moves() - old.type().hears_moves();
  replacement.move_listeners_ = old.move_listeners_;
  replacement.TakePlaceOf(old);
  old.NotifyDestroy();
  old.Expire();
}

bool GameObject::IsA(const Component& component, const Type& type) {
  return component.type().IsA(type);
}

Handle<Component> GameObject::GetComponent(const Type& type) const {
  for (Component* const component : components_) {
    if (component->type().IsA(type)) return component;
  }
  return nullptr;
}

Handle<Component> GameObject::GetComponentInParent(const Type& type) const {
  for (const Transform* above = transform_; above; above = above->parent_) {
    if (Handle<Component> found = above->game_object().GetComponent(type)) return found;
  }
  return nullptr;
}

Handle<Component> GameObject::GetComponentInChildren(const Type& type,
                                                     bool include_inactive) const {
  if (Handle<Component> own = GetComponent(type)) return own;
  for (const Transform* const child : transform_->children_) {
    const GameObject& below = child->game_object();
    // Tests the child's own setting, not the combined flag, so a search still works inside a
    // template or under an inactive ancestor. A deactivated child hides its whole subtree.
    if (!below.active_self_ && !include_inactive) continue;
    if (auto found = below.GetComponentInChildren(type, include_inactive)) return found;
  }
  return nullptr;
}

std::vector<Handle<Component>> GameObject::GetComponents(const Type& type) const {
  return OfType(components_, type);
}

std::vector<Handle<Component>> GameObject::GetComponentsInChildren(const Type& type,
                                                                   bool include_inactive) const {
  ComponentList all;
  CollectComponents(*all, include_inactive);
  return OfType(*all, type);
}

void GameObject::CollectComponents(std::pmr::vector<Component*>& found,
                                   bool include_inactive) const {
  found.insert(found.end(), components_.begin(), components_.end());
  for (const Transform* const child : transform_->children_) {
    const GameObject& below = child->game_object();
    if (below.active_self_ || include_inactive) below.CollectComponents(found, include_inactive);
  }
}

bool GameObject::SendMessage(std::string_view message, const std::string& text) {
  if (!active_in_hierarchy_) return false;
  bool received = false;
  for (Component* const component : std::vector(components_)) {
    const Type::MessageHandler handler = component->type().FindMessage(message);
    if (!handler || !component->alive()) continue;
    // Set before the call, so a handler that fails still counts as having received the message.
    received = true;
    Guarded([&] { handler(*component, text); });
  }
  return received;
}

Object* GameObject::Facet(const Type& wanted) {
  return type().IsA(wanted) ? static_cast<Object*>(this) : GetComponent(wanted).get();
}

// The whole tree is disabled, then told, and only then expires: in OnDisable and OnDestroy every
// part of it can still be reached, and a descendant not yet told can still be moved out.
void GameObject::Teardown() {
  RefreshActive();
  NotifyTreeDestroy();
  if (!alive()) return;  // a callback destroyed an ancestor

  // Kept in a local because the parent is told last, when this tree has been detached and has
  // expired.
  Transform* const parent = transform_->parent_;
  transform_->Detach();
  ExpireTree();
  if (parent) parent->NotifyChildrenChanged();
}

void GameObject::NotifyTreeDestroy() {
  destroying_ = true;
  for (Component* const component : std::vector(components_)) component->NotifyDestroy();
  for (const Transform* const child : std::vector(transform_->children_)) {
    GameObject& below = child->game_object();
    // A callback may have moved the child elsewhere since the list was copied; it then survives
    // and must not be told.
    if (below.transform_->parent_ == transform_) below.NotifyTreeDestroy();
  }
}

void GameObject::ExpireTree() {
  // Tells what a callback added to the tree after the telling had passed.
  destroying_ = true;
  for (Component* const component : std::vector(components_)) component->NotifyDestroy();

  // Reads the list afresh each round, because a callback further down may change it; Detach is
  // what shortens it. Children expire before their parent.
  while (!transform_->children_.empty()) {
    Transform& child = *transform_->children_.back();
    child.Detach();
    child.game_object().ExpireTree();
  }
  transform_->move_listeners_ = 0;
  // Empties components_ first, so that a lookup made while the components expire finds none of
  // them.
  for (Component* const component : std::exchange(components_, {})) component->Expire();
  Expire();
}

std::vector<Handle<Component>> FindObjectsOfType(const Type& type) {
  std::vector<Handle<Component>> found;
  for (const Handle<Object>& object : AllObjects(type)) {
    // The type asked for need not be a component type; objects that are not components give null
    // here and are passed over.
    Handle<Component> component = object.As<Component>();
    if (component && component->game_object().active_in_hierarchy()) {
      found.push_back(std::move(component));
    }
  }
  return found;
}

}  // namespace engine
