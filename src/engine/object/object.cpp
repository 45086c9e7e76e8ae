#include "engine/object/object.h"

#include "base/error.h"
#include "engine/object/object_registry.h"
#include "engine/object/type.h"

namespace engine {

void detail::FreeLifeline(Lifeline* lifeline) { delete lifeline; }

void detail::ThrowNoObject(const Lifeline* lifeline) {
  if (!lifeline || !lifeline->type) base::Throw("a reference to an engine object is not set");
  base::Throw("the {} has been destroyed", lifeline->type->name());
}

const Type& Object::StaticType() {
  static const Type type("Engine.Object", nullptr, [](Type&) {});
  return type;
}

Object::Object() : lifeline_(new detail::Lifeline{this}) { ObjectRegistry::Get().Link(*this); }

Object::~Object() {
  if (alive()) {  // a derived constructor threw
    ObjectRegistry::Get().Unlink(*this);
    lifeline_->object = nullptr;
  }
  if (--lifeline_->holders == 0) delete lifeline_;
}

Object* Object::Facet(const Type& wanted) { return type().IsA(wanted) ? this : nullptr; }

void Object::Expire() {
  if (!alive()) return;
  destroying_ = true;
  lifeline_->object = nullptr;
  lifeline_->type = &type();
  ObjectRegistry& registry = ObjectRegistry::Get();
  registry.Unlink(*this);
  registry.destroyed_.push_back(this);
}

namespace {

// A transform goes only with its scene object.
bool MayDestroy(const Handle<Object>& object) {
  if (object && object->type().essential()) {
    base::Throw("the {} of \"{}\" cannot be destroyed; destroy its object", object->type().name(),
                object->name());
  }
  return static_cast<bool>(object);
}

}  // namespace

void Destroy(const Handle<Object>& object) {
  if (MayDestroy(object)) ObjectRegistry::Get().DestroyLater(*object);
}

void DestroyImmediate(const Handle<Object>& object) {
  if (MayDestroy(object)) ObjectRegistry::Get().Destroy(*object);
}

std::vector<Handle<Object>> AllObjects(const Type& type) { return ObjectRegistry::Get().All(type); }

}  // namespace engine
