#include "engine/object/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "script/binding.h"

namespace engine {
namespace {

using script::Defaults;

GameObject& SceneObjectOf(GameObject& object) { return object; }
GameObject& SceneObjectOf(Component& component) { return component.game_object(); }

// A component answers for its scene object.
template <class T>
void BindSearches(script::ClassBinder<T> type) {
  type.Property("gameObject", [](T& self) -> GameObject& { return SceneObjectOf(self); })
      .Property("transform", &T::transform)
      .Method("GetComponent",
              [](T& self, const Type& wanted) { return SceneObjectOf(self).GetComponent(wanted); })
      .Method("GetComponents",
              [](T& self, const Type& wanted) { return SceneObjectOf(self).GetComponents(wanted); })
      .Method("GetComponentInParent",
              [](T& self, const Type& wanted) {
                return SceneObjectOf(self).GetComponentInParent(wanted);
              })
      .Method(
          "GetComponentInChildren",
          [](T& self, const Type& wanted, bool include_inactive) {
            return SceneObjectOf(self).GetComponentInChildren(wanted, include_inactive);
          },
          Defaults(false))
      .Method(
          "GetComponentsInChildren",
          [](T& self, const Type& wanted, bool include_inactive) {
            return SceneObjectOf(self).GetComponentsInChildren(wanted, include_inactive);
          },
          Defaults(false));
}

void Translate(Transform& transform, Vector3 local) {
  transform.set_position(transform.position() + transform.rotation() * local);
}

void Rotate(Transform& transform, Vector3 degrees) {
  transform.set_local_rotation(transform.local_rotation() * Euler(degrees));
}

}  // namespace

SCRIPT_BINDINGS(Scene) {
  bind.Class<Object>()
      .Property("name", &Object::name, &Object::set_name)
      .Method("GetInstanceID", &Object::id)
      .Method("GetType", &Object::type)
      .Method("IsA", [](Object& object, const Type& type) { return object.type().IsA(type); })
      .Static("IsAlive",
              [](const script::Value& value) { return value.GetIf<Object>() != nullptr; })
      .Static("Instantiate", &InstantiateObject, Defaults(nullptr))
      .Static("Destroy", &Destroy)
      .Static("DestroyImmediate", &DestroyImmediate)
      .Static("DontDestroyOnLoad", &SceneManager::DontDestroyOnLoad)
      .Static("FindObjectsOfType", [](const Type& type) { return FindObjectsOfType(type); });

  BindSearches(bind.Class<GameObject>());
  bind.Class<GameObject>()
      .Factory([]() -> GameObject& { return GameObject::Create(); })
      .Factory(&GameObject::Create)
      .Static("Find", &GameObject::Find)
      .Static("FindWithTag", &GameObject::FindWithTag)
      .Property("activeSelf", &GameObject::active_self)
      .Property("activeInHierarchy", &GameObject::active_in_hierarchy)
      .Method("SetActive", &GameObject::SetActive)
      .Method(
          "AddComponent",
          [](GameObject& self, const Type& type) -> Component& { return self.AddComponent(type); })
      .Method("SendMessage", &GameObject::SendMessage, Defaults(""));

  BindSearches(bind.Class<Component>());
  bind.Class<Component>().Property("isActiveAndEnabled", &Component::active_and_enabled);

  bind.Class<Transform>()
      .Property("localEulerAngles", &Transform::local_euler_angles,
                &Transform::set_local_euler_angles)
      .Property("position", &Transform::position, &Transform::set_position)
      .Property("rotation", &Transform::rotation, &Transform::set_rotation)
      .Property("eulerAngles", &Transform::euler_angles, &Transform::set_euler_angles)
      .Property("lossyScale", &Transform::lossy_scale)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("forward", &Transform::forward, &Transform::set_forward)
      .Method("Translate", &Translate)
      .Method("Rotate", &Rotate)
      .Method("LookAt", &Transform::LookAt, Defaults(kUp))
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Property("parent", &Transform::parent,
                [](Transform& self, const Handle<Transform>& parent) { self.SetParent(parent); })
      .Property("root", &Transform::root)
      .Property("childCount", &Transform::child_count)
      .Method("SetParent", &Transform::SetParent, Defaults(true))
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("GetSiblingIndex", &Transform::sibling_index)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling);

  bind.Enum<LoadSceneMode>("Engine.LoadSceneMode");
  bind.Class<SceneManager>("Engine.SceneManager")
      .Static("IsLoaded", &SceneManager::IsLoaded)
      .Static("Unload", &SceneManager::Unload)
      .StaticEvent("sceneLoaded", &SceneManager::scene_loaded);
}

}  // namespace engine
