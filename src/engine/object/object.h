#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/handle.h"

namespace engine {

template <class T>
class TypeBuilder;

// Opens the body of every class below Object; ENGINE_TYPE (type_builder.h) completes it in the
// source file. `Base` is the nearest base that has this line too.
#define ENGINE_OBJECT(Class, Base)                                     \
 public:                                                               \
  using Self = Class;                                                  \
  using Super = Base;                                                  \
  static const ::engine::Type& StaticType();                           \
  const ::engine::Type& type() const override { return StaticType(); } \
                                                                       \
 private:                                                              \
  friend class ::engine::TypeBuilder<Class>;                           \
  static void Describe(::engine::TypeBuilder<Class>& type);

// The base of what the engine owns: scene objects, components and assets. An object lives until
// it is destroyed or the application ends; its memory lasts to the end of that frame.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static const Type& StaticType();
  virtual const Type& type() const { return StaticType(); }

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  // Rises in order of creation, and is never used twice.
  int64_t id() const { return id_; }
  bool alive() const { return lifeline_->object != nullptr; }
  uint32_t handle_count() const { return lifeline_->holders - 1; }
  detail::Lifeline* lifeline() const { return lifeline_; }

  // What stands for this object where a `wanted` is asked for: itself when it is one, a scene
  // object's component of that type, and so on. Null when nothing does.
  virtual Object* Facet(const Type& wanted);

  // Runs once loading or copying has written the declared fields, before any Awake. In a tree,
  // all fields are written first, and parents go before children. May throw for bad content.
  virtual void OnFieldsLoaded() {}

  // Copies what the declared fields don't hold. `original` is of this object's type.
  virtual void CopyStateFrom(const Object& /*original*/) {}

 protected:
  Object();
  virtual ~Object();

  // From the start of its destruction. Handles hold until Teardown has finished.
  bool destroying() const { return destroying_; }

  // Undoes what ties the object to others. Runs at most once.
  virtual void Teardown() {}

 private:
  friend class ObjectRegistry;
  friend class GameObject;

  void Expire();

  std::string name_;
  detail::Lifeline* lifeline_;
  int64_t id_ = 0;
  Object* previous_ = nullptr;
  Object* next_ = nullptr;
  bool destroying_ = false;
};

// Makes an asset. Scene objects come from GameObject::Create, components from AddComponent.
template <class T, class... Args>
T& New(Args&&... args) {
  return *new T(std::forward<Args>(args)...);
}

// Both do nothing for an empty handle. Destroy waits until the frame's late step is over.
void Destroy(const Handle<Object>& object);
void DestroyImmediate(const Handle<Object>& object);

// Every live object of that type or below it, oldest first.
std::vector<Handle<Object>> AllObjects(const Type& type);

}  // namespace engine
