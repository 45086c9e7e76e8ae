#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component_list.h"
#include "engine/scene/transform.h"

namespace engine {

enum class SceneId : int { kKeptAcrossLoads };

// An object of the scene: a name, a transform and components. A template is the same kind of tree
// outside any scene; it never wakes, and is there to be copied (instantiate.h).
class GameObject final : public Object {
  ENGINE_OBJECT(GameObject, Object)

 public:
  static constexpr int kLayerCount = 32;

  // An active root of the active scene.
  static GameObject& Create(std::string name = "New Game Object");
  static GameObject& CreateTemplate(std::string name);

  // The oldest active object of that name; "Panel/Title" also names ancestors. Walks all objects.
  static Handle<GameObject> Find(std::string_view path);
  static Handle<GameObject> FindWithTag(std::string_view tag);

  // Ask each time: adding a derived transform replaces the plain one.
  Transform& transform() const { return *transform_; }
  bool is_template() const { return is_template_; }
  SceneId scene() const { return transform_->root().game_object().scene_; }

  int layer() const { return layer_; }
  void set_layer(int layer);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // On an active object the component has woken by the time this returns.
  Component& AddComponent(const Type& type);
  template <class T>
  T& AddComponent() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks ENGINE_OBJECT");
    return static_cast<T&>(AddComponent(T::StaticType()));
  }

  // The transform first. Copy the list before a walk that calls out.
  const std::vector<Component*>& components() const { return components_; }

  // Searches of a tree start with this object, whether it is active or not. Downward ones go depth
  // first and pass over deactivated descendants unless `include_inactive`.
  Handle<Component> GetComponent(const Type& type) const;
  Handle<Component> GetComponentInParent(const Type& type) const;
  Handle<Component> GetComponentInChildren(const Type& type, bool include_inactive = false) const;
  std::vector<Handle<Component>> GetComponents(const Type& type) const;
  std::vector<Handle<Component>> GetComponentsInChildren(const Type& type,
                                                         bool include_inactive = false) const;

  template <class T>
  Handle<T> GetComponent() const {
    return Cast<T>(GetComponent(T::StaticType()));
  }
  template <class T>
  Handle<T> GetComponentInParent() const {
    return Cast<T>(GetComponentInParent(T::StaticType()));
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool include_inactive = false) const {
    return Cast<T>(GetComponentInChildren(T::StaticType(), include_inactive));
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    ComponentList all;
    all->assign(components_.begin(), components_.end());
    return Typed<T>(*all);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool include_inactive = false) const {
    ComponentList all;
    CollectComponents(*all, include_inactive);
    return Typed<T>(*all);
  }
  template <class T>
  T& GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  // To each component that declares the message, when the object is active. False when none did.
  bool SendMessage(std::string_view message, const std::string& text = {});

  Object* Facet(const Type& wanted) override;
  void OnFieldsLoaded() override { set_layer(layer_); }

 private:
  friend class Component;
  friend class SceneManager;
  friend class Transform;
  friend class TreeCopy;
  template <class T>
  friend std::vector<Handle<T>> FindObjectsOfType();

  template <class T>
  static Handle<T> Cast(const Handle<Component>& component) {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks ENGINE_OBJECT");
    return static_cast<T*>(component.get());
  }
  template <class T>
  static std::vector<Handle<T>> Cast(const std::vector<Handle<Component>>& components) {
    std::vector<Handle<T>> cast;
    cast.reserve(components.size());
    for (const Handle<Component>& component : components) cast.push_back(Cast<T>(component));
    return cast;
  }
  static bool IsA(const Component& component, const Type& type);
  // Keeps those of type T in `list`, and hands them over as handles in one allocation.
  template <class T>
  static std::vector<Handle<T>> Typed(std::pmr::vector<Component*>& list) {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks ENGINE_OBJECT");
    std::erase_if(list,
                  [](const Component* component) { return !IsA(*component, T::StaticType()); });
    std::vector<Handle<T>> found;
    found.reserve(list.size());
    for (Component* const component : list) found.push_back(static_cast<T*>(component));
    return found;
  }

  GameObject(std::string name, bool is_template);

  void Teardown() override;
  void NotifyTreeDestroy();
  void ExpireTree();
  void ReplaceTransform(Transform& replacement);
  void RefreshActive();
  void UpdateActiveFlags(std::pmr::vector<Component*>& affected);
  void CollectComponents(std::pmr::vector<Component*>& found, bool include_inactive) const;

  Transform* transform_;
  std::vector<Component*> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  SceneId scene_;  // counts for a root only
  bool is_template_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
};

// The components of a type on active objects, oldest first. Walks all objects.
std::vector<Handle<Component>> FindObjectsOfType(const Type& type);

template <class T>
std::vector<Handle<T>> FindObjectsOfType() {
  return GameObject::Cast<T>(FindObjectsOfType(T::StaticType()));
}

template <class T>
Handle<T> Component::GetComponent() const {
  return game_object().GetComponent<T>();
}

}  // namespace engine
