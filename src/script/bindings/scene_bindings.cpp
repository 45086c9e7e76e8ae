/*
 * Gives scripts the engine's objects, scene objects, components, transforms and scene handling as
 * classes they can call. A chain of binder calls pairs a script name with a C++ member, free
 * function or lambda, plus the help text shown for it. The component searches are written once, in
 * a template applied to both scene objects and components; it first turns the receiver into its
 * scene object, so both give the same answers. Small helpers do the arithmetic where the engine's
 * transform has setters but the script wants a relative move or turn.
 */
#include "engine/object/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "script/binding.h"

namespace engine {
namespace {

using script::Defaults;
using script::Doc;

// The pair of overloads lets BindSearches treat both receiver types alike; the compiler picks one
// from T. A reference comes back, so a search runs on the object itself and not on a copy.
GameObject& SceneObjectOf(GameObject& object) { return object; }
GameObject& SceneObjectOf(Component& component) { return component.game_object(); }

// A component answers for its scene object. Searches start with the object, active or not.
template <class T>
void BindSearches(script::ClassBinder<T> type) {
  // T needs an overload of SceneObjectOf and a transform member, nothing more. The return type of
  // the gameObject lambda is spelled out because a lambda without one would deduce a plain value
  // and try to copy the scene object. In a Doc with two strings, the first names the parameters in
  // order and the second describes the call.
  type.Property(
          "gameObject", [](T& self) -> GameObject& { return SceneObjectOf(self); },
          Doc("The scene object: itself, or the component's"))
      .Property("transform", &T::transform, Doc("The scene object's transform"))
      .Method(
          "GetComponent",
          [](T& self, const Type& wanted) { return SceneObjectOf(self).GetComponent(wanted); },
          Doc("type", "The object's first component of that class or below; nil when none"))
      .Method(
          "GetComponents",
          [](T& self, const Type& wanted) { return SceneObjectOf(self).GetComponents(wanted); },
          Doc("type", "The object's components of that class or below"))
      .Method(
          "GetComponentInParent",
          [](T& self, const Type& wanted) {
            // The upward search takes no include_inactive flag, unlike the two downward ones
            // below.
            return SceneObjectOf(self).GetComponentInParent(wanted);
          },
          Doc("type",
              "The first of the object or its nearest ancestor that has one; nil when none"))
      .Method(
          "GetComponentInChildren",
          [](T& self, const Type& wanted, bool include_inactive) {
            // The single value in Defaults belongs to the last parameter, so a script that passes
            // just the type gets include_inactive as false.
            return SceneObjectOf(self).GetComponentInChildren(wanted, include_inactive);
          },
          Defaults(false),
          Doc("type, includeInactive",
              "The first on the object or below, depth first, inactive ones only if asked; nil "
              "when none"))
      .Method(
          "GetComponentsInChildren",
          [](T& self, const Type& wanted, bool include_inactive) {
            // Takes the same arguments and default as the single search above; change the default
            // in both places, or the two will disagree about inactive objects.
            return SceneObjectOf(self).GetComponentsInChildren(wanted, include_inactive);
          },
          Defaults(false),
          Doc("type, includeInactive",
              "All on the object and below, depth first, inactive ones only if asked"));
}

// Turns the local vector into a world one and adds it to the world position. An object at (5, 0,
// 0) whose +z points along world +x, moved by (0, 0, 2), ends at (7, 0, 0). Just the rotation is
// applied, so the scale of the object or its parents does not stretch the distance.
void Translate(Transform& transform, Vector3 local) {
  transform.set_position(transform.position() + transform.rotation() * local);
}

// The order of the product matters: with the new turn on the right, it happens about the object's
// own axes; on the left, it would be about the parent's. After a turn of 90 degrees about x, for
// instance, the object's own y lies along the parent's z, and Rotate by (0, 90, 0) turns about
// that line. The parent's rotation multiplies from the left, so working on the local rotation
// gives the same result as working on the world one.
void Rotate(Transform& transform, Vector3 degrees) {
  transform.set_local_rotation(transform.local_rotation() * Euler(degrees));
}

}  // namespace

SCRIPT_BINDINGS(Scene) {
  // IsAlive is a static that takes a raw script value, so that a script can ask about anything it
  // holds, nil included; a number, for one, yields a null pointer and so false. DontDestroyOnLoad
  // is offered here on the object class although SceneManager carries it out. Instantiate can be
  // called with the original alone, since its parent defaults to null.
  bind.Class<Object>()
      .Property("name", &Object::name, &Object::set_name,
                Doc("What GameObject.Find and Transform.Find look for"))
      .Method("GetInstanceID", &Object::id,
              Doc("A number that rises in order of creation and is never used twice"))
      .Method("GetType", &Object::type, Doc("The object's class"))
      .Method(
          "IsA", [](Object& object, const Type& type) { return object.type().IsA(type); },
          Doc("type", "Whether the object is of that class or one below it"))
      .Static(
          "IsAlive", [](const script::Value& value) { return value.GetIf<Object>() != nullptr; },
          Doc("value", "Whether the value is an engine object not yet destroyed"))
      .Static(
          "Instantiate", &InstantiateObject, Defaults(nullptr),
          Doc("original, parent",
              "A copy with its descendants, named \"... (Clone)\"; a component's with its object"))
      .Static("Destroy", &Destroy,
              Doc("obj", "Destroys the object after this frame's late step; nil does nothing"))
      .Static("DestroyImmediate", &DestroyImmediate,
              Doc("obj", "Destroys the object now; nil does nothing"))
      .Static("DontDestroyOnLoad", &SceneManager::DontDestroyOnLoad,
              Doc("target", "Keeps the object's whole tree when its scene goes"))
      .Static(
          "FindObjectsOfType", [](const Type& type) { return FindObjectsOfType(type); },
          Doc("type", "The components of that class on active objects, oldest first"));

  // BindSearches takes the binder by value and returns nothing, so the class is asked for again
  // below to go on with its other members.
  BindSearches(bind.Class<GameObject>());
  // There are two factories, told apart by their arguments. A pointer to Create carries no C++
  // default argument, so the call without a name needs its own lambda. AddComponent states its
  // return type for the same reason as gameObject above: the script must get the new component,
  // not a copy. FieldDoc passes a name and a text but no member pointer, so it describes a field
  // the class already has; the string must follow if that field is renamed.
  bind.Class<GameObject>()
      .Factory([]() -> GameObject& { return GameObject::Create(); },
               Doc("An active root of the active scene, named \"New Game Object\""))
      .Factory(&GameObject::Create, Doc("name", "An active root of the active scene"))
      .Static("Find", &GameObject::Find,
              Doc("name", "The oldest active object of that name or path \"A/B\"; nil when none"))
      .Static("FindWithTag", &GameObject::FindWithTag,
              Doc("tag", "The oldest active object of that tag; nil when none"))
      .Property("activeSelf", &GameObject::active_self, Doc("Its own flag, whatever its parents'"))
      .Property("activeInHierarchy", &GameObject::active_in_hierarchy,
                Doc("Whether it and all its ancestors are active"))
      .Method("SetActive", &GameObject::SetActive, Doc("value", "Sets its own active flag"))
      .Method(
          "AddComponent",
          [](GameObject& self, const Type& type) -> Component& { return self.AddComponent(type); },
          Doc("type", "A new component of that class, awake on an active object"))
      .Method("SendMessage", &GameObject::SendMessage, Defaults(""),
              Doc("methodName, value",
                  "Calls the message on each component that declares it; false when none did"))
      .FieldDoc("layer", Doc("The layer, from 0 to 31; cameras see by layer"))
      .FieldDoc("tag", Doc("The tag, for FindWithTag"));

  BindSearches(bind.Class<Component>());
  // isActiveAndEnabled has a getter alone. A script influences it through the enabled field or
  // through SetActive on the object or its ancestors.
  bind.Class<Component>()
      .Property("isActiveAndEnabled", &Component::active_and_enabled,
                Doc("Enabled on an active object, between its OnEnable and OnDisable"))
      .FieldDoc("enabled", Doc("Whether its callbacks run"));

  // Properties with one accessor, such as right, up and lossyScale, can be read but not set. The
  // parent setter is a lambda because a setter takes one value while SetParent takes two. The
  // SetParent method restates its default as true, since a member pointer does not carry it. With
  // unturned, unscaled objects, giving a root at (12, 0, 0) a parent at (10, 0, 0) leaves it in
  // place and makes its localPosition (2, 0, 0).
  bind.Class<Transform>()
      .Property("localEulerAngles", &Transform::local_euler_angles,
                &Transform::set_local_euler_angles,
                Doc("The turn relative to the parent, as angles in degrees turned about z, then x, "
                    "then y"))
      .Property("position", &Transform::position, &Transform::set_position, Doc("In the world"))
      .Property("rotation", &Transform::rotation, &Transform::set_rotation, Doc("In the world"))
      .Property("eulerAngles", &Transform::euler_angles, &Transform::set_euler_angles,
                Doc("The turn in the world, as angles in degrees turned about z, then x, then y"))
      .Property("lossyScale", &Transform::lossy_scale,
                Doc("The scale in the world, as near as a vector can tell"))
      .Property("right", &Transform::right, Doc("Its +x in the world"))
      .Property("up", &Transform::up, Doc("Its +y in the world"))
      .Property("forward", &Transform::forward, &Transform::set_forward,
                Doc("Its +z in the world; set turns it to face the direction"))
      .Method("Translate", &Translate,
              Doc("translation", "Moves the object along its own axes, by world units"))
      .Method("Rotate", &Rotate,
              Doc("eulers", "Turns the object about its own axes by the angles, in degrees"))
      .Method(
          "LookAt", &Transform::LookAt, Defaults(kUp),
          Doc("worldPosition, worldUp", "Turns +z toward the point, +y as near worldUp as can be"))
      .Method("TransformPoint", &Transform::TransformPoint,
              Doc("position", "The local point in the world"))
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint,
              Doc("position", "The world point in local space; 0 along an axis scaled to nothing"))
      .Property(
          "parent", &Transform::parent,
          [](Transform& self, const Handle<Transform>& parent) { self.SetParent(parent); },
          Doc("nil for a root; set keeps the world pose"))
      .Property("root", &Transform::root, Doc("The topmost ancestor, or itself"))
      .Property("childCount", &Transform::child_count, Doc("How many children it has"))
      .Method("SetParent", &Transform::SetParent, Defaults(true),
              Doc("parent, worldPositionStays",
                  "Becomes the last child, or a root for nil; an error for a cycle"))
      .Method("IsChildOf", &Transform::IsChildOf,
              Doc("parent", "Whether it lies below parent at any depth, or is parent"))
      .Method("GetChild", &Transform::GetChild,
              Doc("index", "The child, from 0; an error from childCount on"))
      .Method("Find", &Transform::Find,
              Doc("name", "A descendant by name or path \"A/B\", inactive too; nil when none"))
      .Method("GetSiblingIndex", &Transform::sibling_index,
              Doc("Its place among its siblings, from 0"))
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex,
              Doc("index", "Moves it among its siblings; out of range means last"))
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling,
              Doc("Moves it first among its siblings"))
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling,
              Doc("Moves it last among its siblings"))
      .FieldDoc("localPosition", Doc("Relative to the parent"))
      .FieldDoc("localRotation", Doc("Relative to the parent"))
      .FieldDoc("localScale", Doc("Relative to the parent"));

  bind.Enum<LoadSceneMode>("Engine.LoadSceneMode");
  // A false answer from Unload has two causes, which IsLoaded tells apart: if it still says true,
  // the scene found was the active one; if false, there was none of that name. The sceneLoaded
  // event passes the load mode along, which is why the enum is bound beside it.
  bind.Class<SceneManager>("Engine.SceneManager")
      .Static("IsLoaded", &SceneManager::IsLoaded,
              Doc("sceneName", "Whether a scene of that name is loaded"))
      .Static(
          "Unload", &SceneManager::Unload,
          Doc("sceneName",
              "Destroys the oldest scene of that name; false when none, or it is the active one"))
      .StaticEvent("sceneLoaded", &SceneManager::scene_loaded,
                   Doc("Called with the scene's name and mode once its objects have woken"));
}

}  // namespace engine
